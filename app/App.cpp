#include "app/App.hpp"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"

namespace skyfang {
namespace {

volatile std::sig_atomic_t g_terminate = 0;
extern "C" void OnTerminate(int) { g_terminate = 1; }

const sf::SceneInfo* StartScene(sf::Engine& engine, const std::string& wanted) {
    auto& sm = engine.scenes();
    if (wanted.empty()) return sm.Find(0);
    if (auto* s = sm.Find(wanted)) return s;
    char* end = nullptr;
    long idx = std::strtol(wanted.c_str(), &end, 10);
    if (end && *end == 0 && end != wanted.c_str()) return sm.Find(static_cast<int>(idx));
    return nullptr;
}

}  // namespace

int Main(int argc, char** argv) {
    Options options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    return Run(options);
}

int Run(const Options& o) {
    std::string why;
    if (!sf::EnsureWritableDir(o.dataDir, why)) {
        std::cerr << "skyfang: cannot use the data folder " << o.dataDir << ": " << why << "\n";
        return 2;
    }
    sf::Log::Open(o.dataDir / "skyfang.log");
    sf::Log::Info("Sky Fang Clash starting; data folder {}", o.dataDir.string());

    sf::EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.seed = o.seed;
    cfg.headless = o.headless;
    cfg.autoplay = o.autoplay;
    auto engine = std::make_unique<sf::Engine>(cfg);
    RegisterScenes(*engine);

    std::unique_ptr<Runtime> runtime;
    try {
        runtime = std::make_unique<Runtime>(*engine, o);
    } catch (const std::exception& e) {
        std::cerr << "skyfang: " << e.what() << "\n";
        sf::Log::Error("start-up failed: {}", e.what());
        return 2;
    }

    const sf::SceneInfo* first = StartScene(*engine, o.scene);
    if (!first) {
        std::cerr << "skyfang: --scene: no scene named or numbered '" << o.scene << "'\n";
        return 2;
    }
    engine->scenes().LoadScene(first->buildIndex);
    try {
        // The first frame builds the first scene at its end.
        engine->Step(0);
    } catch (const std::exception& e) {
        std::cerr << "skyfang: " << e.what() << "\n";
        sf::Log::Error("loading the first scene failed: {}", e.what());
        return 2;
    }

    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);

    const bool fixed = o.fixedDt || o.headless;
    const float step = 1.0f / 60.0f;
    auto last = std::chrono::steady_clock::now();
    long frames = 0;
    int status = 0;
    try {
        while (!engine->HasQuit()) {
            if (g_terminate) engine->RequestQuit();
            float dt = step;
            if (!fixed) {
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
            }
            engine->Step(dt);
            ++frames;
            runtime->AfterFrame();
            if (o.frames && frames >= *o.frames) engine->RequestQuit();
            if (o.seconds && engine->time().time >= *o.seconds - 1e-6) engine->RequestQuit();
            if (engine->QuitRequested() && !engine->HasQuit()) engine->Quit();
            if (!o.headless && o.fixedDt) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } catch (const std::exception& e) {
        std::cerr << "skyfang: " << e.what() << "\n";
        sf::Log::Error("stopped: {}", e.what());
        engine->Quit();
        status = 2;
    }
    status = std::max(status, runtime->ExitStatus());
    // Scene objects may still talk to the rooms in their destroy hooks: unload first.
    engine->scenes().UnloadAll();
    runtime.reset();
    engine.reset();
    sf::Log::Info("Sky Fang Clash stopped after {} frames", frames);
    sf::Log::Close();
    return status;
}

}  // namespace skyfang
