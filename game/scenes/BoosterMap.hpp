#pragma once
// One map's boosters as read from "Maps/Boosters/<map>" (assets/Maps/Boosters/<map>.json):
// how many stand at once, their placement points, the per-level scale and the kinds.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "game/arena/boosters/Booster.hpp"

namespace skyfang {

struct BoosterKindData {
    Booster booster;
    void Read(sf::AssetReader& r);
};

struct BoosterMap {
    static constexpr const char* Folder = "Maps/Boosters/";
    // Far above any map's; a larger count is a slip of the keyboard, not content.
    static constexpr int MaxCount = 1000;
    int count = 0;
    float duration = 3;
    std::vector<sf::Vec3> points;
    std::vector<float> scale;
    std::vector<BoosterKindData> BoostersList;
    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
