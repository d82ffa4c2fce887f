#include "app/App.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <limits>
#include <thread>

#include "app/FrameStats.hpp"
#include "app/ReplayRun.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "game/foundation/GameVersion.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/core/DataFolderLock.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/ErrorBox.hpp"

namespace skyfang {
namespace {

volatile std::sig_atomic_t g_terminate = 0;
// Taken while the program is loaded, before main: the start-up figures count from here.
const auto g_processStart = std::chrono::steady_clock::now();
extern "C" void OnTerminate(int) { g_terminate = 1; }

const sf::SceneInfo* StartScene(const sf::SceneManager& sm, const std::string& wanted) {
    if (wanted.empty()) return sm.Find(0);
    if (auto* s = sm.Find(wanted)) return s;
    if (auto idx = ParseDecimal<int>(wanted, 0, std::numeric_limits<int>::max())) return sm.Find(*idx);
    return nullptr;
}

// A scene that does not exist is a bad command line: found out before anything is written.
bool SceneExists(const std::string& wanted) {
    sf::Engine probe;
    RegisterScenes(probe);
    return StartScene(probe.scenes(), wanted) != nullptr;
}

// Every way out of a run takes the same road as App's normal end: scene objects may
// still talk to the rooms in their destroy hooks, so the scenes go first, then the
// rooms, then the engine.
struct Session {
    std::unique_ptr<sf::Engine> engine;
    std::unique_ptr<Runtime> runtime;
    ~Session() {
        try {
            if (engine) engine->scenes().UnloadAll();
        } catch (const std::exception& e) {
            sf::Log::Error("unloading the scenes failed: {}", e.what());
        }
        runtime.reset();
        engine.reset();
    }
};

// Game-loop time: the time scale the game sets (a pause panel sets 0) cannot hold a
// limited run open.
double LoopSeconds(const sf::Engine& engine) { return engine.time().unscaledTime; }

double HeadlessLimit(const Options& o) {
    // A later screenshot still gets taken.
    return std::max(HeadlessDefaultSeconds, o.screenshot.empty() ? 0.0 : o.screenshotAt + 1.0);
}

// Times each frame from its start to the next one's, under the scene it began in.
struct FrameClock {
    FrameStats* stats = nullptr;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::string scene;

    void Begin(sf::Engine& engine) {
        if (!stats) return;
        scene = engine.ActiveScene().Name();
        start = std::chrono::steady_clock::now();
    }
    void End(sf::Engine& engine) {
        if (!stats) return;
        const auto now = std::chrono::steady_clock::now();
        stats->Add(scene, std::chrono::duration<double, std::milli>(now - start).count());
        const std::string& next = engine.ActiveScene().Name();
        if (next != scene || engine.HasQuit()) stats->NoteMemory(scene, FrameStats::ResidentMb());
    }
};

int Loop(sf::Engine& engine, Runtime& runtime, const Options& o, long& frames, FrameStats* stats) {
    const bool fixed = o.fixedDt || o.headless;
    const bool capped = o.headless && !o.frames && !o.seconds;
    const double cap = HeadlessLimit(o);
    const float step = 1.0f / 60.0f;
    auto last = std::chrono::steady_clock::now();
    FrameClock clock{stats};
    while (!engine.HasQuit()) {
        clock.Begin(engine);
        if (g_terminate) engine.RequestQuit();
        float dt = step;
        if (!fixed) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.Step(dt);
        if (++frames == 1)  // bench/cold-start.sh reads this line
            sf::Log::Info("first frame of '{}' done {:.1f} ms after the program started", engine.ActiveScene().Name(),
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart)
                              .count());
        runtime.AfterFrame();
        if (o.frames && frames >= *o.frames) engine.RequestQuit();
        if (o.seconds && LoopSeconds(engine) >= *o.seconds - 1e-6) engine.RequestQuit();
        if (capped && !engine.QuitRequested() && LoopSeconds(engine) >= cap - 1e-6) {
            sf::Log::Info("headless run without --frames or --seconds: stopping after {:.0f} s of game time", cap);
            engine.RequestQuit();
        }
        if (engine.QuitRequested() && !engine.HasQuit()) engine.Quit();
        if (!o.headless && o.fixedDt) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock.End(engine);
    }
    return 0;
}

bool LockDataFolder(sf::DataFolderLock& lock, const Options& o) {
    std::string why;
    long holder = 0;
    switch (lock.Acquire(o.dataDir, why, &holder)) {
        case sf::DataFolderLock::Result::Locked: return true;
        case sf::DataFolderLock::Result::Failed:
            std::cerr << "skyfang: cannot lock the data folder " << o.dataDir << ": " << why << "\n";
            return false;
        case sf::DataFolderLock::Result::HeldByOther: break;
    }
    std::string text = "Sky Fang Clash is already running on the data folder " + o.dataDir.string();
    if (holder > 0) text += " (process " + std::to_string(holder) + ")";
    text += ". Close that game first, or start this one with another --data-dir.";
    std::cerr << "skyfang: " << text << "\n";
    if (!o.headless) sf::ShowErrorBox("Sky Fang Clash", text);
    return false;
}

}  // namespace

sf::EngineConfig MakeEngineConfig(const Options& o) {
    sf::EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.seed = o.seed;
    cfg.headless = o.headless;
    return cfg;
}

void InstallTerminateHandler() {
    // A logout sends SIGHUP (often after SIGTERM), a terminal's quit key SIGQUIT: each
    // ends in the player's quit. A closed output pipe (skyfang | head -1) is no reason
    // to stop: the write that hit it fails and the game goes on.
    struct sigaction sa {};
    sa.sa_handler = OnTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(sig, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

int Main(int argc, char** argv) {
    // The program's first act: a SIGTERM from here on ends in the player's quit.
    InstallTerminateHandler();
    Options options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    return Run(options, true);
}

int Run(const Options& o, bool processEnds) {
    // A SIGTERM during start-up must still end in the player's quit (the loop sees the
    // flag on its first frame), not kill the game unsaved. Main installs it first;
    // callers of Run (tests) get it here.
    InstallTerminateHandler();
    if (!o.replay.empty()) return RunReplay(o, processEnds);
    return RunGame(o, processEnds, nullptr);
}

bool TerminateRequested() { return g_terminate != 0; }

int RunGame(const Options& o, bool processEnds, const Replay* playback) {
    if (!SceneExists(o.scene)) {
        std::cerr << "skyfang: --scene: no scene named or numbered '" << o.scene << "'\n";
        return 2;
    }
    std::string why;
    if (!sf::EnsureWritableDir(o.dataDir, why)) {
        std::cerr << "skyfang: cannot use the data folder " << o.dataDir << ": " << why << "\n";
        return 2;
    }
    // One game per data folder, held until the process ends; a second start touches
    // nothing (not even the log), so the running game's files stay its own.
    sf::DataFolderLock lock;
    if (!LockDataFolder(lock, o)) return 2;
    try {
        sf::Log::Open(o.dataDir / "skyfang.log");
    } catch (const std::exception& e) {
        std::cerr << "skyfang: cannot write the log in " << o.dataDir << ": " << e.what() << "\n";
        return 2;
    }
    sf::Log::Info("Sky Fang Clash {} starting; data folder {}", GameVersion(), o.dataDir.string());
    if (const int stale = sf::RemoveStaleTemporaryFiles(o.dataDir))
        sf::Log::Info("removed {} temporary file{} an earlier run left mid-write", stale, stale == 1 ? "" : "s");

    long frames = 0;
    int status = 0;
    FrameStats stats;
    {
        Session session;
        session.engine = std::make_unique<sf::Engine>(MakeEngineConfig(o));
        sf::Engine& engine = *session.engine;
        sf::Log::Info("assets from {}", engine.resources().Root().string());
        RegisterScenes(engine);
        bool started = true;
        try {
            if (playback) PrepareReplaySave(engine, *playback, o.dataDir);
            session.runtime = std::make_unique<Runtime>(engine, o, playback);
            engine.scenes().LoadScene(StartScene(engine.scenes(), o.scene)->buildIndex);
            // The first frame builds the first scene at its end.
            engine.Step(0);
        } catch (const std::exception& e) {
            std::cerr << "skyfang: " << e.what() << "\n";
            sf::Log::Error("start-up failed: {}", e.what());
            started = false;
            status = 2;
        }
        if (started) {
            try {
                status = playback ? ReplayLoop(engine, *playback, o, frames)
                                  : Loop(engine, *session.runtime, o, frames, o.frameStats ? &stats : nullptr);
            } catch (const std::exception& e) {
                std::cerr << "skyfang: " << e.what() << "\n";
                sf::Log::Error("stopped: {}", e.what());
                status = 2;
                try {
                    engine.Quit();  // still write what can be written
                } catch (const std::exception& again) {
                    sf::Log::Error("quitting after that failed too: {}", again.what());
                }
            }
            status = std::max(status, session.runtime->ExitStatus());
            // Progress that could not be written is a failed run, not a quiet loss.
            const auto failing = engine.stores().Failing();
            for (const auto& store : failing) {
                std::cerr << "skyfang: could not write the " << store << "; see " << (o.dataDir / "skyfang.log").string()
                          << "\n";
                sf::Log::Error("the {} could not be written at the end of the run", store);
            }
            if (!failing.empty()) status = std::max(status, 1);
        }
        // Everything is written by now; only the closing of rooms is left.
        if (processEnds) {
            if (auto* audio = engine.Get<sf::Audio>()) audio->EndWithProcess();
            if (auto* graphics = engine.Get<sf::Graphics>()) graphics->EndWithProcess();
        }
    }
    if (o.frameStats) {
        const std::string report = stats.Report();
        std::cout << report << std::endl;
        sf::Log::Info("{}", report);
    }
    sf::Log::Info("Sky Fang Clash stopped after {} frames", frames);
    sf::Log::Close();
    return status;
}

}  // namespace skyfang
