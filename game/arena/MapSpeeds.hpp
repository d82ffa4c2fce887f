#pragma once
// The speeds a map gives its dragons, level by level: the player's, the weak and the
// strong bots', the median bot of the slowest and of the fastest population the map
// makes (its share of strong bots moves with the arena-win count), and the player's with
// the speed booster. The balance checks and the simulator's speed table read it.
#include <vector>

namespace skyfang {

struct MapData;

struct LevelSpeeds {
    int level = 0;          // index: 0 is the first level
    float player = 0;
    float boosted = 0;      // the player with the speed booster
    float weakBot = 0;
    float strongBot = 0;
    float medianBot = 0;    // the highest median over the map's bot populations
    float fastestBot = 0;
};

// One row per level of the map's level table.
std::vector<LevelSpeeds> MapSpeeds(const MapData& map);

}  // namespace skyfang
