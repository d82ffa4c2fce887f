#include "app/Runtime.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/EventSystem.hpp"

namespace skyfang {
namespace {

// --screenshot FILE --screenshot-at S: the frame at game time S goes to FILE.
class ScreenshotAt final : public sf::Subsystem {
public:
    ScreenshotAt(const Options& o, int& status) : options(o), exitStatus(status) {}
    void EndFrame(sf::Engine& engine) override {
        if (options.screenshot.empty() || taken) return;
        if (engine.time().time < options.screenshotAt - 1e-6 && !engine.QuitRequested()) return;
        taken = true;
        auto* graphics = engine.Get<sf::Graphics>();
        if (!graphics || !graphics->SavePng(options.screenshot)) {
            sf::Log::Error("screenshot {} could not be written", options.screenshot.string());
            exitStatus = 2;
        } else {
            sf::Log::Info("screenshot written: {}", options.screenshot.string());
        }
        // A headless screenshot run without its own end stops once the picture exists.
        if (options.headless && !options.seconds && !options.frames) engine.RequestQuit();
    }

private:
    const Options& options;
    int& exitStatus;
    bool taken = false;
};

// Drawing and input come first: in a window the drawing room's BeginFrame pumps the
// events that Input then applies in the same frame.
void AddDrawingAndInput(sf::Engine& engine, const Options& o, std::vector<std::unique_ptr<sf::Subsystem>>& rooms,
                        int& exitStatus) {
    sf::GraphicsConfig gfx;
    gfx.headless = o.headless;
    gfx.width = o.windowWidth;
    gfx.height = o.windowHeight;
    gfx.fullscreen = o.fullscreen;
    gfx.screenshotDir = o.dataDir / "screenshots";
    rooms.push_back(std::make_unique<sf::Graphics>(engine, gfx));
    auto input = std::make_unique<sf::Input>();
    engine.services().Add<sf::Input>(input.get());
    rooms.push_back(std::move(input));
    rooms.push_back(std::make_unique<ScreenshotAt>(o, exitStatus));
}

}  // namespace

Runtime::Runtime(sf::Engine& e, const Options& o) : engine(e), options(o) {
    // Each room adds its subsystem here, in frame order.
    AddDrawingAndInput(engine, options, rooms, exitStatus);
    rooms.push_back(std::make_unique<sf::PhysicsWorld>(engine));
    rooms.push_back(std::make_unique<sf::NavWorld>(engine));
    rooms.push_back(std::make_unique<sf::Tweens>(engine));
    // Pointer routing right after the rooms it reads (input, drawing, physics).
    rooms.push_back(std::make_unique<sf::EventSystem>(engine));
    rooms.push_back(std::make_unique<sf::Localization>(engine));
    for (auto& r : rooms) engine.AddSubsystem(r.get());
}

Runtime::~Runtime() {
    for (auto& r : rooms) engine.RemoveSubsystem(r.get());
    if (auto* input = engine.Get<sf::Input>()) engine.services().Remove<sf::Input>(input);
}

void Runtime::AfterFrame() {}

}  // namespace skyfang
