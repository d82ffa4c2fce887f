// The shipped scenes painted by the software renderer, as a window would show them:
// the hangar (BM_SoftwareFrameHangar), the beach match with its own objects and bots
// (BM_SoftwareFrameBeach) and the beach grown to 4,000 objects and 20 bots
// (BM_SoftwareFrameArena4000). Each iteration builds the frame's draw list and
// paints it at 1280 x 720; the scene is stepped first to a moment of play and not
// during the timing, so the figure is the drawing of a still camera alone.
// The ...Moving twins step the running match each frame so the camera follows the
// flying player, and time the step and the painting of each new frame: the mean (wall)
// and p99 as counters, and both again in the thread's CPU time. BM_DrawListArena4000 times the draw-list build of each new frame of the
// big running arena, without painting. The arena benches prove the match ran
// (MatchProbe); the still ones over the two seconds of play before their frames.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "ArenaMaps.hpp"
#include "MatchProbe.hpp"
#include "engine/render/Graphics.hpp"

namespace {

using skyfang::bench::ArenaRun;
using skyfang::bench::MatchProbe;

sf::Graphics& GraphicsOf(ArenaRun& run) { return *run.engine().Get<sf::Graphics>(); }

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The still benches prove the match they stopped in was running: the probe watches the
// last two seconds of play before the still frames, painting every 30th frame.
void ProbeLastSeconds(ArenaRun& run, MatchProbe& probe) {
    sf::Graphics& g = GraphicsOf(run);
    for (int i = 1; i <= 120; ++i) {
        run.engine().Step(1.0f / 60.0f);
        probe.Frame();
        if (i % 30 == 0) probe.ComparePixels(g.CaptureFrame());
    }
}

void PaintEachIteration(benchmark::State& state, ArenaRun& run, bool arena = true) {
    sf::Graphics& g = GraphicsOf(run);
    MatchProbe probe(run.engine());
    if (arena) ProbeLastSeconds(run, probe);
    for (auto _ : state) {
        g.RenderFrame();
        benchmark::ClobberMemory();
    }
    if (arena) probe.Finish(state, true);
    if (const char* png = std::getenv("SKYFANG_BENCH_PNG")) g.SavePng(png);
}

// Each timed frame is the match's step (its drawing hooks: the bakes' end of frame
// and the textures it lets go) and the painting of the new frame, as a window pays
// them; the pixel comparisons are left out of the timing.
void PaintMovingFrames(benchmark::State& state, ArenaRun& run) {
    sf::Graphics& g = GraphicsOf(run);
    MatchProbe probe(run.engine());
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        run.engine().Step(1.0f / 60.0f);
        g.RenderFrame();
        benchmark::ClobberMemory();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu.push_back((ThreadCpuSeconds() - c0) * 1000);
        state.SetIterationTime(s);
        ms.push_back(s * 1000);
        probe.Frame();
        if (ms.size() % 30 == 0) {
            probe.ComparePixels(g.CaptureFrame());
            run.engine().Step(1.0f / 60.0f);
            g.RenderFrame();
            probe.ComparePixels(g.CaptureFrame());
        }
    }
    if (!ms.empty()) {
        const auto p99 = [](std::vector<double>& v) {
            std::sort(v.begin(), v.end());
            return v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * 0.99))];
        };
        state.counters["p99_ms"] = p99(ms);
        state.counters["max_ms"] = ms.back();
        // The frame's own CPU time: the figure a busy machine does not stretch.
        double sum = 0;
        for (double c : cpu) sum += c;
        state.counters["cpu_mean_ms"] = sum / static_cast<double>(cpu.size());
        state.counters["cpu_p99_ms"] = p99(cpu);
    }
    probe.Finish(state, true);
    if (const char* png = std::getenv("SKYFANG_BENCH_PNG")) g.SavePng(png);
}

void BM_SoftwareFrameHangar(benchmark::State& state) {
    ArenaRun run("hangar");
    run.Load("Merge", 3);
    PaintEachIteration(state, run, false);
}

void BM_SoftwareFrameBeach(benchmark::State& state) {
    ArenaRun run("beach");
    run.Load("beach", 8);
    PaintEachIteration(state, run);
}

void BM_SoftwareFrameArena4000(benchmark::State& state) {
    ArenaRun run("arena4000", 4000, 20);
    PaintEachIteration(state, run);
}

void BM_SoftwareFrameBeachMoving(benchmark::State& state) {
    ArenaRun run("beach-moving");
    run.Load("beach", 8);
    PaintMovingFrames(state, run);
}

void BM_SoftwareFrameArena4000Moving(benchmark::State& state) {
    ArenaRun run("arena4000-moving", 4000, 20);
    PaintMovingFrames(state, run);
}

void BM_DrawListArena4000(benchmark::State& state) {
    ArenaRun run("drawlist4000", 4000, 20);
    sf::Graphics& g = GraphicsOf(run);
    MatchProbe probe(run.engine());
    size_t items = 0;
    int frame = 0;
    for (auto _ : state) {
        run.engine().Step(1.0f / 60.0f);
        const auto t0 = std::chrono::steady_clock::now();
        items = g.BuildDrawList().items.size();
        benchmark::DoNotOptimize(items);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        probe.Frame();
        if (++frame % 30 == 0) probe.ComparePixels(g.CaptureFrame());
    }
    state.counters["items"] = static_cast<double>(items);
    probe.Finish(state, true);
}

BENCHMARK(BM_SoftwareFrameHangar)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SoftwareFrameBeach)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SoftwareFrameArena4000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SoftwareFrameBeachMoving)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);
BENCHMARK(BM_SoftwareFrameArena4000Moving)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);
BENCHMARK(BM_DrawListArena4000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace
