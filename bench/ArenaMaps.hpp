#pragma once
// The beach map grown for benchmarks (its objects copied, shifted a little each time,
// until there are count of them, and botCount bots), and a headless game running it.
// Each level asks for as many more points as the food is denser, so the dragons grow
// at the shipped map's pace and the match still runs after the timed frames.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace skyfang::bench {

inline MapData BigBeach(sf::Engine& engine, size_t count, int botCount) {
    MapData map = LoadMapData(engine, "beach");
    map.bots.totalCount = botCount;
    const size_t shipped = map.ObjectCount();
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
    const float denser = static_cast<float>(map.ObjectCount()) / static_cast<float>(std::max<size_t>(shipped, 1));
    if (denser > 1)
        for (auto& level : map.levels) level.MaxScore = static_cast<int>(std::ceil(static_cast<float>(level.MaxScore) * denser));
    return map;
}

// A headless, fixed-step, autoplayed game in a data folder of its own. LoadBeach runs
// the grown beach as the game's own beach scene (the loading cover, the start panel
// and the countdown are those of a real match) and steps it into the running match.
class ArenaRun {
public:
    explicit ArenaRun(const std::string& name) {
        sf::Log::SetQuiet(true);
        dir = std::filesystem::temp_directory_path() / ("skyfang-bench-" + name);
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
        game = std::make_unique<sf::Engine>(cfg);
        skyfang::RegisterScenes(*game);
        runtime = std::make_unique<skyfang::Runtime>(*game, o);
    }
    ArenaRun(const std::string& name, size_t objects, int bots, float seconds = 8) : ArenaRun(name) {
        LoadBeach(objects, bots, seconds);
    }
    ~ArenaRun() {
        game->scenes().UnloadAll();
        runtime.reset();
        game.reset();
        std::filesystem::remove_all(dir);
    }
    ArenaRun(const ArenaRun&) = delete;
    ArenaRun& operator=(const ArenaRun&) = delete;

    sf::Engine& engine() { return *game; }
    void Load(const std::string& scene, float seconds) {
        game->scenes().LoadScene(scene);
        game->Step(0);
        Run(seconds);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game->Step(1.0f / 60.0f);
    }
    void LoadBeach(size_t objects, int bots, float seconds) {
        map = BigBeach(*game, objects, bots);
        // Same name and index: the entry of the shipped beach is replaced.
        game->scenes().Register({"beach", SceneIndexOf("beach"), [this](sf::Scene& s) { BuildArenaScene(s, map, "bench"); }});
        Load("beach", seconds);
    }

private:
    int SceneIndexOf(const std::string& scene) const {
        for (auto& s : game->scenes().Registered())
            if (s.name == scene) return s.buildIndex;
        return -1;
    }
    std::filesystem::path dir;
    std::unique_ptr<sf::Engine> game;
    std::unique_ptr<skyfang::Runtime> runtime;
    MapData map;
};

}  // namespace skyfang::bench
