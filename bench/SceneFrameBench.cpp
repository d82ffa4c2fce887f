// The shipped scenes painted by the software renderer, as a window would show them:
// the hangar (BM_SoftwareFrameHangar), the beach match with its own objects and bots
// (BM_SoftwareFrameBeach) and the beach grown to 4,000 objects and 20 bots
// (BM_SoftwareFrameArena4000). Each iteration builds the frame's draw list and
// paints it at 1280 x 720; the scene is stepped first to a moment of play and not
// during the timing, so the figure is the drawing alone. BM_DrawListArena4000 is
// the draw-list build of the big arena without painting.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "ArenaMaps.hpp"
#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Graphics.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

struct SceneRun {
    std::filesystem::path dir;
    std::unique_ptr<sf::Engine> engine;
    std::unique_ptr<skyfang::Runtime> runtime;
    skyfang::MapData map;

    explicit SceneRun(const char* name) {
        sf::Log::SetQuiet(true);
        dir = std::filesystem::temp_directory_path() / (std::string("skyfang-scene-bench-") + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        skyfang::Options o;
        o.headless = true;
        o.fixedDt = true;
        o.autoplay = true;
        o.dataDir = dir;
        o.deviceMemoryMb = 8000;
        sf::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = dir;
        engine = std::make_unique<sf::Engine>(cfg);
        skyfang::RegisterScenes(*engine);
        runtime = std::make_unique<skyfang::Runtime>(*engine, o);
    }
    ~SceneRun() {
        engine->scenes().UnloadAll();
        runtime.reset();
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    void Load(const std::string& scene, float seconds) {
        engine->scenes().LoadScene(scene);
        engine->Step(0);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Step(1.0f / 60.0f);
    }
    void LoadBigArena(size_t objects, int bots, float seconds) {
        map = skyfang::bench::BigBeach(*engine, objects, bots);
        engine->scenes().Register({"bench-arena", 90, [this](sf::Scene& s) { skyfang::BuildArenaScene(s, map, "bench"); }});
        Load("bench-arena", seconds);
    }
    sf::Graphics& graphics() { return *engine->Get<sf::Graphics>(); }
};

void PaintEachIteration(benchmark::State& state, SceneRun& run) {
    sf::Graphics& g = run.graphics();
    for (auto _ : state) {
        g.RenderFrame();
        benchmark::ClobberMemory();
    }
    if (const char* png = std::getenv("SKYFANG_BENCH_PNG")) g.SavePng(png);
}

void BM_SoftwareFrameHangar(benchmark::State& state) {
    SceneRun run("hangar");
    run.Load("Merge", 3);
    PaintEachIteration(state, run);
}

void BM_SoftwareFrameBeach(benchmark::State& state) {
    SceneRun run("beach");
    run.Load("beach", 6);
    PaintEachIteration(state, run);
}

void BM_SoftwareFrameArena4000(benchmark::State& state) {
    SceneRun run("arena4000");
    run.LoadBigArena(4000, 20, 6);
    PaintEachIteration(state, run);
}

void BM_DrawListArena4000(benchmark::State& state) {
    SceneRun run("drawlist4000");
    run.LoadBigArena(4000, 20, 6);
    sf::Graphics& g = run.graphics();
    size_t items = 0;
    for (auto _ : state) {
        items = g.BuildDrawList().items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}

BENCHMARK(BM_SoftwareFrameHangar)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SoftwareFrameBeach)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SoftwareFrameArena4000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DrawListArena4000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
