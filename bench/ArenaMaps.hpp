#pragma once
// The beach map grown for benchmarks: its objects copied, shifted a little each time,
// until there are count of them, and botCount bots.
#include <cmath>

#include "engine/core/Engine.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace skyfang::bench {

inline MapData BigBeach(sf::Engine& engine, size_t count, int botCount) {
    MapData map = LoadMapData(engine, "beach");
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

}  // namespace skyfang::bench
