// One headless frame of a full arena match: 20 bots, 4,000 edible objects, physics,
// the bots' crowd, the leaderboard and the autoplayed player, measured after the bots
// have appeared. BM_ArenaFrame includes building the frame's draw list (what a window
// would show); BM_ArenaFrameNoWorldDraw switches the camera off, so the figure is the
// match itself plus the UI.
#include <cmath>

#include <benchmark/benchmark.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

// The beach map with its objects copied, shifted a little each time, until there are
// count of them, and botCount bots.
skyfang::MapData BigBeach(sf::Engine& engine, size_t count, int botCount) {
    skyfang::MapData map = skyfang::LoadMapData(engine, "beach");
    map.bots.totalCount = botCount;
    const float hx = map.ground.size.x / 2 - 2, hz = map.ground.size.y / 2 - 2;
    for (size_t copy = 1; map.ObjectCount() < count; ++copy)
        for (auto& g : map.groups) {
            const size_t n = g.objects.size();
            for (size_t i = 0; i < n && map.ObjectCount() < count; ++i) {
                auto o = g.objects[i];
                o.position.x = std::fmod(o.position.x + 1.7f * static_cast<float>(copy) + hx, 2 * hx) - hx;
                o.position.z = std::fmod(o.position.z + 2.3f * static_cast<float>(copy) + hz, 2 * hz) - hz;
                g.objects.push_back(o);
            }
        }
    return map;
}

void RunArenaFrames(benchmark::State& state, bool drawWorld) {
    sf::Log::SetQuiet(true);
    skyfang::Options o;
    o.headless = true;
    o.fixedDt = true;
    o.autoplay = true;
    sf::EngineConfig cfg;
    cfg.headless = true;
    cfg.autoplay = true;
    sf::Engine engine(cfg);
    skyfang::RegisterScenes(engine);
    skyfang::Runtime runtime(engine, o);
    const skyfang::MapData map = BigBeach(engine, 4000, 20);
    engine.scenes().Register({"bench-arena", 90, [&map](sf::Scene& s) { skyfang::BuildArenaScene(s, map, "bench"); }});
    engine.scenes().LoadScene("bench-arena");
    engine.Step(0);
    // Past the countdown and the bots' appearance, into the running match.
    for (int i = 0; i < 60 * 5; ++i) engine.Step(1.0f / 60.0f);
    if (!drawWorld)
        for (auto* cam : engine.FindObjectsOfType<sf::Camera>()) cam->SetEnabled(false);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    engine.scenes().UnloadAll();
}

void BM_ArenaFrame(benchmark::State& state) { RunArenaFrames(state, true); }
void BM_ArenaFrameNoWorldDraw(benchmark::State& state) { RunArenaFrames(state, false); }
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_ArenaFrameNoWorldDraw)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
