// One headless frame of a full arena match: bots, edible objects, physics, the bots'
// crowd, the leaderboard and the autoplayed player, measured after the bots have
// appeared. BM_ArenaFrame/bots/objects is the match as a headless run steps it (no
// drawing: nobody looks at the frame); BM_ArenaFrameDrawn also builds and paints
// every frame with the software renderer, as a window would show it.
#include <benchmark/benchmark.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Graphics.hpp"
#include "ArenaMaps.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

void RunArenaFrames(benchmark::State& state, size_t objects, int bots, bool draw) {
    sf::Log::SetQuiet(true);
    skyfang::Options o;
    o.headless = true;
    o.fixedDt = true;
    o.autoplay = true;
    sf::EngineConfig cfg;
    cfg.headless = true;
    sf::Engine engine(cfg);
    skyfang::RegisterScenes(engine);
    skyfang::Runtime runtime(engine, o);
    const skyfang::MapData map = skyfang::bench::BigBeach(engine, objects, bots);
    engine.scenes().Register({"bench-arena", 90, [&map](sf::Scene& s) { skyfang::BuildArenaScene(s, map, "bench"); }});
    engine.scenes().LoadScene("bench-arena");
    engine.Step(0);
    // Past the countdown and the bots' appearance, into the running match.
    for (int i = 0; i < 60 * 5; ++i) engine.Step(1.0f / 60.0f);
    auto* graphics = engine.Get<sf::Graphics>();
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        if (draw) graphics->RenderFrame();
    }
    engine.scenes().UnloadAll();
}

void BM_ArenaFrame(benchmark::State& state) {
    RunArenaFrames(state, static_cast<size_t>(state.range(1)), static_cast<int>(state.range(0)), false);
}
void BM_ArenaFrameDrawn(benchmark::State& state) { RunArenaFrames(state, 4000, 20, true); }
BENCHMARK(BM_ArenaFrame)->ArgNames({"bots", "objects"})->Args({20, 4000})->Args({100, 4000})->Args({20, 16000})
    ->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_ArenaFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
