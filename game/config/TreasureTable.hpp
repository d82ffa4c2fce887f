#pragma once
// "Static/Balance/Treasure": chest reward ranges per highest level index reached.
// The two row types keep their own field order (min first, respectively max first).
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct TresureEntity1 {
    int Min = 0;
    int Max = 0;
    void Read(sf::AssetReader& r);
};

struct TresureEntity2 {
    int Max = 0;
    int Min = 0;
    void Read(sf::AssetReader& r);
};

struct TreasureTable {
    static constexpr const char* Resource = "Static/Balance/Treasure";

    std::vector<TresureEntity1> Diamonds;
    std::vector<TresureEntity2> Coins;

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
