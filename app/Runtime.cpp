#include "app/Runtime.hpp"

#include <cstdio>

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/CrashReporter.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Haptics.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/LocalClock.hpp"
#include "engine/platform/PublisherAnalytics.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "game/config/ConfigAssets.hpp"
#include "game/windows/ContentSprites.hpp"
#include "game/scenes/DataManager.hpp"
#include "game/windows/Loader.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "game/scenes/ArenaTemplates.hpp"
#include "game/scenes/AssetChecks.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/services/Ads.hpp"
#include "game/scenes/MergeTemplates.hpp"
#include "game/scenes/PersistentTemplates.hpp"

namespace skyfang {
namespace platform {

// The platform services that take no part in the frame, owned together by the runtime.
class Services final : public sf::Subsystem {
public:
    Services(sf::Engine& engine, const Options& o)
        : device(engine, sf::DeviceConfig{o.deviceMemoryMb, o.network}), haptics(engine), publisherAnalytics(engine),
          clock(engine) {
        // --now was checked when the command line was read.
        if (!o.now.empty()) clock.Set(o.now);
    }
    sf::Device device;
    sf::Haptics haptics;
    sf::PublisherAnalytics publisherAnalytics;
    sf::LocalClock clock;
};

// Sound, the phone's services and the publisher SDK, after the rooms they draw on.
void AddRooms(sf::Engine& engine, const Options& o, std::vector<std::unique_ptr<sf::Subsystem>>& rooms) {
    sf::CrashReporter::SetLogFile(o.dataDir / "skyfang.log");
    sf::CrashReporter::EnableExceptionHandler();
    rooms.push_back(std::make_unique<Services>(engine, o));
    auto bridge = std::make_unique<sf::JavaBridge>(engine);
    const auto& settings = engine.resources().Load<sf::SdkSettings>("Settings/Sdk");
    auto sdk = std::make_unique<sf::PublisherSdk>(engine, *bridge, settings,
                                                  sf::ParseAdMode(o.ads).value_or(sf::AdMode::Manual));
    rooms.push_back(std::move(bridge));
    sf::AudioConfig sound;
    sound.unheard = o.headless;  // a headless run is never listened to
    // Nothing is preloaded: the music streams (only its header is read when it starts)
    // and each cue is a few kilobytes read on first use.
    rooms.push_back(std::make_unique<sf::Audio>(engine, sound));
    rooms.push_back(std::move(sdk));
    rooms.push_back(std::make_unique<sf::Toast>(engine));
    rooms.push_back(std::make_unique<sf::Analytics>(engine, o.dataDir));
    rooms.push_back(std::make_unique<sf::UrlOpener>(engine));
}

}  // namespace platform
namespace {

// --screenshot FILE --screenshot-at S: the frame at game time S goes to FILE.
class ScreenshotAt final : public sf::Subsystem {
public:
    ScreenshotAt(const Options& o, int& status) : options(o), exitStatus(status) {}
    void EndFrame(sf::Engine& engine) override {
        if (options.screenshot.empty() || taken) return;
        if (engine.time().time < options.screenshotAt - 1e-6) return;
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

    // A picture asked for a moment the run never reached is a failed run, not a quiet one.
    void Quit(sf::Engine& engine) override {
        if (options.screenshot.empty() || taken) return;
        sf::Log::Error("screenshot {} was not taken: the run ended at {:.2f} s, before --screenshot-at {} s",
                       options.screenshot.string(), engine.time().time, options.screenshotAt);
        std::fprintf(stderr, "skyfang: --screenshot: the run ended at %.2f s of game time, before --screenshot-at %g s; "
                     "no picture was taken\n", engine.time().time, options.screenshotAt);
        exitStatus = 2;
    }

private:
    const Options& options;
    int& exitStatus;
    bool taken = false;
};

constexpr const char* FullscreenPref = "Fullscreen";

// Drawing and input come first: in a window the drawing room's BeginFrame pumps the
// events that Input then applies in the same frame.
void AddDrawingAndInput(sf::Engine& engine, const Options& o, std::vector<std::unique_ptr<sf::Subsystem>>& rooms,
                        int& exitStatus) {
    sf::GraphicsConfig gfx;
    gfx.headless = o.headless;
    gfx.width = o.windowWidth;
    gfx.height = o.windowHeight;
    // --fullscreen, else the player's last choice (F11 or Alt+Enter, remembered).
    gfx.fullscreen = o.fullscreen || (!o.headless && engine.prefs().GetInt(FullscreenPref, 0) != 0);
    gfx.windowIcon = engine.resources().Root() / "Icons" / "Window.png";
    gfx.screenshotDir = o.dataDir / "screenshots";
    gfx.keepReferenceVisible = true;  // small and odd-shaped windows still show the whole layout
    // Every screen's layout keeps its lowest 58 units for the banner (58 px tall at 1280 x 720).
    gfx.referenceFreeBottom = 58;
    auto graphics = std::make_unique<sf::Graphics>(engine, gfx);
    graphics->onFullscreenChanged = [&engine](bool on) { engine.prefs().SetInt(FullscreenPref, on ? 1 : 0); };
    rooms.push_back(std::move(graphics));
    auto input = std::make_unique<sf::Input>();
    engine.services().Add<sf::Input>(input.get());
    rooms.push_back(std::move(input));
    rooms.push_back(std::make_unique<ScreenshotAt>(o, exitStatus));
}

}  // namespace

Runtime::Runtime(sf::Engine& e, const Options& o, const Replay* playback) : engine(e), options(o) {
    AutoplaySwitch::Set(engine, options.autoplay);
    // Each room adds its subsystem here, in frame order.
    AddDrawingAndInput(engine, options, rooms, exitStatus);
    rooms.push_back(std::make_unique<sf::PhysicsWorld>(engine));
    rooms.push_back(std::make_unique<sf::NavWorld>(engine));
    rooms.push_back(std::make_unique<sf::Tweens>(engine));
    // Pointer routing right after the rooms it reads (input, drawing, physics).
    rooms.push_back(std::make_unique<sf::EventSystem>(engine));
    // Keys and the gamepad on the menus, after the pointer's routing of the frame.
    rooms.push_back(std::make_unique<sf::FocusNavigator>(engine));
    rooms.push_back(std::make_unique<sf::Localization>(engine));
    platform::AddRooms(engine, options, rooms);
    // After Input: its BeginFrame reads the events Input applied.
    if (playback)
        rooms.push_back(std::make_unique<ReplaySession>(engine, *playback));
    else
        rooms.push_back(std::make_unique<ReplaySession>(
            engine, ReplayRunFacts{options.dataDir, options.seed, options.headless, options.autoplay,
                                   options.deviceMemoryMb, options.network, options.ads}));
    for (auto& r : rooms) engine.AddSubsystem(r.get());
    // The game's configuration: a bad asset stops start-up here.
    ConfigAssets::LoadAll(engine.resources());
    ContentSprites::Register(engine);
    Loader::RegisterTemplate(engine);
    // The ad service with the interstitial pacing on its persistent object.
    RegisterAdsTemplate(engine);
    // The arena's dragons, edible objects and effects, by name.
    RegisterArenaTemplates(engine);
    // The hangar's dragon, cells and effects.
    RegisterMergeTemplates(engine);
    // Every map, booster map and the mixer now, not first when a player gets there.
    CheckSceneAssets(engine);
    // Last: the objects that live across every scene, copied from the templates above.
    DataManager::Bootstrap(engine);
}

Runtime::~Runtime() {
    for (auto& r : rooms) engine.RemoveSubsystem(r.get());
    if (auto* input = engine.Get<sf::Input>()) engine.services().Remove<sf::Input>(input);
}

void Runtime::AfterFrame() {}

}  // namespace skyfang
