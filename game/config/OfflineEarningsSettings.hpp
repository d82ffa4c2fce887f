#pragma once
// "Static/OfflineEarningsSettings": coins one dragon earns per full day away.
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct OfflineEarningsSettings {
    static constexpr const char* Resource = "Static/OfflineEarningsSettings";

    std::vector<int> OfflineEarnings;  // row = level index (last row for higher ones)

    int EarningsFor(int levelIndex) const;
    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
