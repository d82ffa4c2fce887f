#pragma once
// "Static/SceneSettings": the arena maps in rotation order, kept in ascending Rank.
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct SceneStruct {
    int NumberScene = 0;  // build index of the map's scene
    int Rank = 0;         // lowest rank level at which the map is in the rotation

    void Read(sf::AssetReader& r);
};

struct SceneSettings {
    static constexpr const char* Resource = "Static/SceneSettings";

    std::vector<SceneStruct> SceneList;

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
