#pragma once
// "Static/Balance/SCname": dragon names, one row per level index.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct SCnameItems {
    std::string NameEng;      // contains the object name of the level's dragon model
    std::string NameRU;       // unused
    std::string Description;  // unused

    void Read(sf::AssetReader& r);
};

struct DragonNameTable {
    static constexpr const char* Resource = "Static/Balance/SCname";

    std::vector<SCnameItems> Sheet1;

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
