/*
 * Plays a recorded match back through the ordinary engine and reports whether it ended as
 * recorded. RunReplay reads the file, makes a temporary data folder, builds Options from the
 * recording and calls RunGame. RunGame then comes back here twice: to PrepareReplaySave before the
 * Runtime is built, and to ReplayLoop in place of the normal loop. ReplayLoop feeds the recorded
 * frames through PlayFrame, at full speed when headless or paced by the clock in a window, and
 * both ways end in Verdict. The Replay belongs to RunReplay and must outlive the RunGame call.
 */
#include "app/ReplayRun.hpp"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/App.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/LocalClock.hpp"
#include "engine/render/Graphics.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/foundation/GameVersion.hpp"
#include "game/replay/ReplayBar.hpp"
#include "game/replay/ReplayFile.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/save/Data.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/SaveFile.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/TestForEditorSaver.hpp"

namespace skyfang {
namespace {

// No replay comes near this (a 60-s match is tens of kilobytes).
constexpr std::uintmax_t MaxReplayBytes = 256u << 20;

// Prints its own reason on each failure, so the caller only has to stop.
std::optional<Replay> ReadReplay(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // ec from file_size is tested first, because is_regular_file overwrites it. A folder or a pipe
    // is refused here too.
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        std::cerr << "skyfang: --replay " << file.string() << ": no such replay file\n";
        return std::nullopt;
    }
    // Checked before reading, so that an oversized file is not pulled into memory.
    if (size > MaxReplayBytes) {
        std::cerr << "skyfang: --replay " << file.string() << ": " << size << " bytes is too big for a replay\n";
        return std::nullopt;
    }
    std::string bytes, why;
    if (!sf::ReadTextFile(file, bytes, why)) {
        std::cerr << "skyfang: --replay " << file.string() << ": " << why << "\n";
        return std::nullopt;
    }
    ReplayDecodeResult r = DecodeReplay(bytes, GameVersion());
    if (!r.replay) std::cerr << "skyfang: --replay " << file.string() << ": " << r.error << "\n";
    // A member of a local is not moved implicitly; without the move the return would copy the
    // recorded frames.
    return std::move(r.replay);
}

// Owns the folder and removes it with all its contents. Hand it on by reference: a copy's
// destructor would delete the folder while the original still uses it. The error_code form keeps a
// failed removal from throwing out of the destructor.
struct TempFolder {
    std::filesystem::path path;
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// mkdtemp creates the folder and replaces the six X's in the string itself, so pattern holds the
// real name afterwards. path is set only on success, which leaves the destructor nothing to remove
// after a failure.
bool MakeTempFolder(TempFolder& t) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "skyfang-replay-XXXXXX").string();
    // temp_directory_path fails when, for example, TMPDIR names something that is not a directory.
    if (ec) pattern = "/tmp/skyfang-replay-XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    t.path = pattern;
    return true;
}

// The viewer's own controls in a window: its keys and presses never reach the match.
struct Viewer {
    ReplayBar* bar = nullptr;
    bool paused = false;
    bool close = false;
    int speed = 1;

    // Acts on presses only; a release that counted too would undo each pause at once.
    void Take(const sf::InputEvent& e) {
        using K = sf::InputEvent::Kind;
        if (e.kind == K::Key && e.down) {
            switch (static_cast<sf::Key>(e.key)) {
                case sf::Key::Space: paused = !paused; break;
                case sf::Key::Num1: speed = 1; break;
                case sf::Key::Num2: speed = 2; break;
                case sf::Key::Num4: speed = 4; break;
                case sf::Key::Escape: case sf::Key::Q: close = true; break;
                default: break;
            }
        } else if (e.kind == K::PadButton && e.down) {
            if (e.key == static_cast<int>(sf::GamepadButton::A)) paused = !paused;
            if (e.key == static_cast<int>(sf::GamepadButton::B)) close = true;
            // One button steps through the speeds: 1, 2, 4, then back to 1.
            if (e.key == static_cast<int>(sf::GamepadButton::RightShoulder)) speed = speed == 4 ? 1 : speed * 2;
        } else if (e.kind == K::Down && bar) {
            switch (bar->HitAt(e.p)) {
                case ReplayBar::Hit::PlayPause: paused = !paused; break;
                case ReplayBar::Hit::Speed1: speed = 1; break;
                case ReplayBar::Hit::Speed2: speed = 2; break;
                case ReplayBar::Hit::Speed4: speed = 4; break;
                case ReplayBar::Hit::None: break;
            }
        }
    }
};

void PlayFrame(sf::Engine& engine, sf::Input* input, const ReplayFrame& f) {
    // Pauses first: the recording took the frame's events after them (a pause drops
    // what was queued before it).
    for (bool p : f.appPauses) engine.SetAppPaused(p);
    if (input)
        for (const auto& e : f.events) input->InjectRecorded(e);
    // The recorded step is used whatever time has really passed, so playback speed changes how
    // often frames run and not what the game computes.
    engine.Step(f.dt);
}

// Returns 0 when the played match line equals the recorded one, else 1. An empty line stands for a
// match that did not end, and it fails even if the recorded line is empty as well.
int Verdict(const Replay& rp, const ReplaySession* session) {
    const std::string played = session ? session->PlayedLine() : std::string();
    if (!played.empty() && played == rp.matchLine) {
        std::cout << "replay: the match ended as recorded" << std::endl;
        return 0;
    }
    std::cerr << "skyfang: the replay went differently from the recorded match\n  recorded: " << rp.matchLine
              << "\n  played:   " << (played.empty() ? "(the match did not end)" : played) << "\n";
    sf::Log::Error("replay: went differently: recorded {}, played {}", rp.matchLine, played);
    return 1;
}

int HeadlessLoop(sf::Engine& engine, const Replay& rp, long& frames) {
    auto* input = engine.Get<sf::Input>();
    for (const auto& f : rp.frames) {
        // The recorded input can itself make the game quit, so this is asked before each frame.
        if (TerminateRequested() || engine.QuitRequested() || engine.HasQuit()) break;
        PlayFrame(engine, input, f);
        ++frames;
    }
    return Verdict(rp, engine.services().Get<ReplaySession>());
}

int WindowLoop(sf::Engine& engine, const Replay& rp, long& frames) {
    auto* input = engine.Get<sf::Input>();
    auto* graphics = engine.Get<sf::Graphics>();
    Viewer viewer;
    viewer.bar = &ReplayBar::Create(engine, "Replay · " + rp.scene);
    if (input) input->SetReplaying(true, [&viewer](const sf::InputEvent& e) { viewer.Take(e); });
    const double length = rp.Seconds();
    // played is the match time shown on the bar; budget is the match time still owed to the real
    // clock, negative when playback is ahead.
    double played = 0, budget = 0;
    size_t next = 0;
    auto last = std::chrono::steady_clock::now();
    // Set from the start, so a recording without frames also closes after the three seconds below.
    auto endedAt = last;
    while (!engine.HasQuit() && !viewer.close && !TerminateRequested() && !engine.QuitRequested()) {
        const auto now = std::chrono::steady_clock::now();
        const double real = std::chrono::duration<double>(now - last).count();
        // Updated on paused turns too, so the length of a pause does not count as time to catch up
        // on resuming.
        last = now;
        const bool ended = next >= rp.frames.size();
        // The finished match stays on screen for three seconds before the window closes.
        if (ended && now - endedAt > std::chrono::seconds(3)) break;
        viewer.bar->Show(played, length, viewer.paused, viewer.speed, ended);
        if (viewer.paused || ended) {
            // Nothing of the match moves: the window still answers and redraws.
            budget = 0;
            if (graphics) {
                // Step is not called in this branch, so the frame is drawn directly.
                graphics->BeginFrame(engine);
                graphics->RenderFrame();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            continue;
        }
        // A stall counts for at most 0.25 s of real time: at speed 4 it adds 1 s of match at most,
        // however long it lasted.
        budget += std::min(real, 0.25) * viewer.speed;
        int stepped = 0;
        // At least one frame a turn, so the window keeps drawing; at most a handful, so a
        // slow machine falls behind instead of freezing.
        while (next < rp.frames.size() && (stepped == 0 || budget >= rp.frames[next].dt) && stepped < 8) {
            budget -= rp.frames[next].dt;
            played += rp.frames[next].dt;
            PlayFrame(engine, input, rp.frames[next++]);
            ++frames;
            ++stepped;
        }
        // Reached once with the last frame played, since later turns leave through the ended
        // branch above.
        if (next >= rp.frames.size()) endedAt = std::chrono::steady_clock::now();
        // Example at speed 1: a budget of 0.004 s and a first frame of 0.017 s leave -0.013, so
        // the loop sleeps 13 ms and the next turn's real time pays that back. The 0.05 s limit
        // keeps the window answering after a long recorded frame.
        if (budget < 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(-budget, 0.05)));
    }
    return Verdict(rp, engine.services().Get<ReplaySession>());
}

}  // namespace

// The recording holds the save as JSON, while the game reads a file written with SaveCipher. The
// key comes from the engine's resources, so this cannot be done in RunReplay beside the
// preferences. It has to run before the game loads its save.
void PrepareReplaySave(sf::Engine& engine, const Replay& rp, const std::filesystem::path& dataDir) {
    Data data;
    SaveJson::Read(rp.save, data);
    const auto& settings = engine.resources().Load<SaveSettings>(SaveSettings::Resource);
    std::string why;
    if (!SaveFile::Write(dataDir / DataSaver::FileName, SaveCipher(settings.saveKey), data, why))
        sf::Log::Warn("replay: the save could not be laid out for the run: {}", why);
}

int ReplayLoop(sf::Engine& engine, const Replay& rp, const Options& o, long& frames) {
    const int status = o.headless ? HeadlessLoop(engine, rp, frames) : WindowLoop(engine, rp, frames);
    // The verdict is taken before quitting. A recorded frame may already have ended the game,
    // hence the test.
    if (!engine.HasQuit()) engine.Quit();
    return status;
}

int RunReplay(const Options& o, bool processEnds) {
    std::optional<Replay> rp = ReadReplay(o.replay);
    if (!rp) return 2;
    // Lives until this function returns, so the folder outlasts the whole of RunGame.
    TempFolder folder;
    if (!MakeTempFolder(folder)) {
        std::cerr << "skyfang: --replay: no temporary folder could be made\n";
        return 2;
    }
    std::string why;
    if (!rp->prefs.empty() && !sf::WriteFileAtomic(folder.path / "prefs.json", rp->prefs, why))
        sf::Log::Warn("replay: preferences not laid out: {}", why);
    if (!rp->devSwitches.empty() && !sf::WriteFileAtomic(folder.path / TestForEditorSaver::FileName, rp->devSwitches, why))
        sf::Log::Warn("replay: developer switches not laid out: {}", why);

    // Starts from the viewer's own options, so choices such as headless, screenshot and frame
    // statistics still apply. What shaped the match is overwritten from the recording.
    Options po = o;
    po.replay.clear();
    po.dataDir = folder.path;
    po.scene = rp->scene;
    po.seed = rp->seed;
    po.autoplay = rp->autoplay;
    // An older or plain recording may name no mode; "manual" is also the default in Options.
    po.ads = rp->ads.empty() ? "manual" : rp->ads;
    po.deviceMemoryMb = rp->deviceMemoryMb;
    po.network = rp->network;
    po.windowWidth = rp->width;
    po.windowHeight = rp->height;
    po.fullscreen = false;
    // The recording's own frames decide the length, not --frames or --seconds.
    po.frames.reset();
    po.seconds.reset();
    po.fixedDt = true;
    // A time that does not parse becomes empty, which means the system's clock.
    po.now = sf::LocalDateTime::Parse(rp->recordedAt) ? rp->recordedAt : std::string();
    std::cout << "replay: " << rp->scene << ", " << rp->frames.size() << " frames (" << static_cast<int>(rp->Seconds())
              << " s), recorded " << rp->recordedAt << std::endl;
    return RunGame(po, processEnds, &*rp);
}

}  // namespace skyfang
