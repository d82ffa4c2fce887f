#pragma once
// "Static/CoinsController": coin amounts by level index.
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct CoinsData {
    float Coins = 0.0f;
    void Read(sf::AssetReader& r);
};

struct BringsMoney {
    int Supplement = 0;  // coins per payout
    void Read(sf::AssetReader& r);
};

struct CoinsTable {
    static constexpr const char* Resource = "Static/CoinsController";

    std::vector<skyfang::CoinsData> CoinsData;      // row = highest level index: arena win reward
    std::vector<skyfang::BringsMoney> BringsMoney;  // row = level index (last row for higher)
    bool KillerCoinsActive = true;
    std::vector<int> KillerCoins;                   // row = level of the eaten dragon

    // The row for a level index; the last row for indices past the end, the first for
    // negative ones. Zero when the table is empty.
    int SupplementFor(int levelIndex) const;
    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
