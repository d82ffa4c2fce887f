// Start-up to the first hangar frame.
// BM_ColdStartProcess runs the real program next to this one (`skyfang --headless
// --scene Merge --frames 1`, a fresh data folder each time, as bench/cold-start.sh does):
// the time is the whole process's wall time (loading, set-up, first frame, save, exit);
// the counters give its CPU time (all threads) and the log's first-frame time.
// BM_StartToFirstHangarFrame is the game's own part in this process: the Runtime's
// set-up, the hangar's construction and its first frame (no program loading, no exit).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

extern char** environ;

namespace {

std::filesystem::path Sibling(const char* name) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / name;
}

void BM_ColdStartProcess(benchmark::State& state) {
    const std::filesystem::path exe = Sibling("skyfang");
    if (!std::filesystem::exists(exe)) {
        state.SkipWithError("skyfang is not built next to the benchmarks");
        return;
    }
    const auto root = std::filesystem::temp_directory_path() / "skyfang-cold-start-bench";
    std::filesystem::remove_all(root);
    const std::regex firstFrame("first frame of 'Merge' done ([0-9.]+) ms");
    double cpuMs = 0, firstMs = 0;
    int runs = 0, firsts = 0;
    for (auto _ : state) {
        const auto dir = root / std::to_string(runs);
        std::filesystem::create_directories(dir);
        std::vector<std::string> args{exe.string(), "--headless", "--scene", "Merge", "--frames", "1", "--data-dir",
                                      dir.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        rusage usage{};
        if (rc != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("skyfang failed to start or exited with an error");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuMs += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        std::ifstream log(dir / "skyfang.log");
        std::smatch m;
        for (std::string line; std::getline(log, line);)
            if (std::regex_search(line, m, firstFrame)) {
                firstMs += std::stod(m[1].str());
                ++firsts;
            }
        ++runs;
    }
    std::filesystem::remove_all(root);
    if (runs > 0) state.counters["cpu_ms"] = cpuMs / runs;
    if (firsts > 0) state.counters["first_frame_ms"] = firstMs / firsts;
}
BENCHMARK(BM_ColdStartProcess)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartToFirstHangarFrame(benchmark::State& state) {
    sf::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / "skyfang-first-frame-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);  // a first start: no save yet
        std::filesystem::create_directories(dir);
        skyfang::Options o;
        o.headless = true;
        o.fixedDt = true;
        o.dataDir = dir;
        sf::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = dir;
        state.ResumeTiming();
        {
            sf::Engine engine(cfg);
            skyfang::RegisterScenes(engine);
            skyfang::Runtime runtime(engine, o);
            engine.scenes().LoadScene("Merge");
            engine.Step(0);
            engine.Step(1.0f / 60.0f);
            state.PauseTiming();
            engine.scenes().UnloadAll();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstHangarFrame)->Unit(benchmark::kMillisecond);

}  // namespace
