/*
 * Builds the engine and Runtime from a GameSetup and drives them frame by frame. Step is the
 * centre: scene loading, timed waits, clicks and drags go through it, so after-frame work and quit
 * requests are handled in one place. Pointer calls merely inject input, which is why the gestures
 * step a frame between them. Teardown follows a fixed order, because the Runtime refers to the
 * engine.
 */
#include "support/HeadlessGame.hpp"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/App.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/input/Input.hpp"

namespace sftest {

HeadlessGame::HeadlessGame(GameSetup setup) {
    if (setup.dataDir.empty()) {
        temp = std::make_unique<TempDir>();
        setup.dataDir = temp->Path();
    }
    std::filesystem::create_directories(setup.dataDir);
    // The folder already exists here and the engine does not, so files written now are in place
    // when the game starts.
    if (setup.prepare) setup.prepare(setup.dataDir);
    opts.dataDir = setup.dataDir;
    opts.headless = true;
    opts.fixedDt = true;
    opts.seed = setup.seed;
    opts.seedGiven = true;
    opts.deviceMemoryMb = setup.deviceMemoryMb;
    opts.ads = setup.ads;
    opts.network = setup.network;
    opts.autoplay = setup.autoplay;
    // Runs after the fields are copied, so it can override them, and before the engine and Runtime
    // read the options.
    if (setup.adjust) setup.adjust(opts);
    eng = std::make_unique<sf::Engine>(skyfang::MakeEngineConfig(opts));
    skyfang::RegisterScenes(*eng);
    try {
        rt = std::make_unique<skyfang::Runtime>(*eng, opts);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the scenes are unloaded here
        // before the engine goes.
        eng->scenes().UnloadAll();
        eng.reset();
        throw;
    }
}

HeadlessGame::~HeadlessGame() {
    // The app's order: quit, scenes, rooms, engine.
    Quit();
    eng->scenes().UnloadAll();
    rt.reset();
    eng.reset();
}

sf::Input& HeadlessGame::input() {
    auto* in = eng->Get<sf::Input>();
    if (!in) throw std::logic_error("HeadlessGame: the Runtime registered no sf::Input");
    return *in;
}

void HeadlessGame::LoadScene(std::string_view name) {
    if (!eng->scenes().LoadScene(name)) throw std::invalid_argument("HeadlessGame: no scene " + std::string(name));
    Step();
}

void HeadlessGame::LoadScene(int buildIndex) {
    if (!eng->scenes().LoadScene(buildIndex))
        throw std::invalid_argument("HeadlessGame: no scene with build index " + std::to_string(buildIndex));
    Step();
}

void HeadlessGame::Step(int frames) {
    for (int i = 0; i < frames && !eng->HasQuit(); ++i) {
        eng->Step(FrameTime);
        rt->AfterFrame();
        // A quit asked for during the frame is carried out after AfterFrame, and the loop
        // condition then stops further frames.
        if (eng->QuitRequested() && !eng->HasQuit()) eng->Quit();
    }
}

void HeadlessGame::StepSeconds(double seconds) {
    // Rounds up to whole frames: 1.1 s becomes 66. The small subtraction keeps a quotient that
    // lies a rounding error above a whole number from costing an extra frame.
    Step(static_cast<int>(std::ceil(seconds / FrameTime - 1e-6)));
}

bool HeadlessGame::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
    const int limit = static_cast<int>(std::ceil(maxSeconds / FrameTime));
    // The predicate is tested before each step, so one that already holds costs no frame; the
    // final call covers the state after the last step or a quit.
    for (int i = 0; i < limit && !eng->HasQuit(); ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

void HeadlessGame::PointerDown(sf::Vec2 at) { input().InjectPointerDown(at); }
void HeadlessGame::PointerMove(sf::Vec2 to) { input().InjectPointerMove(to); }
void HeadlessGame::PointerUp(sf::Vec2 at) { input().InjectPointerUp(at); }

void HeadlessGame::Click(sf::Vec2 at) {
    PointerDown(at);
    Step();
    PointerUp(at);
    Step();
}

void HeadlessGame::Drag(sf::Vec2 from, sf::Vec2 to, int frames) {
    // At least one move is needed, which also keeps the division below from being by zero. With 10
    // frames from x 0 to 100 the moves land on 10, 20 and so on up to 100.
    frames = std::max(frames, 1);
    PointerDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    PointerUp(to);
    Step();
}

void HeadlessGame::Quit() {
    if (!eng->HasQuit()) eng->Quit();
}

}  // namespace sftest
