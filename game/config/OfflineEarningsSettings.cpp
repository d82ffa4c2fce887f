/*
 * Reads the offline earnings by level index and looks one up, holding the index within the table.
 */
#include "game/config/OfflineEarningsSettings.hpp"

#include <algorithm>

namespace skyfang {

int OfflineEarningsSettings::EarningsFor(int levelIndex) const {
    // Without this return last would be -1, and the clamp bounds would be reversed.
    if (OfflineEarnings.empty()) return 0;
    const int last = static_cast<int>(OfflineEarnings.size()) - 1;
    return OfflineEarnings[static_cast<size_t>(std::clamp(levelIndex, 0, last))];
}

void OfflineEarningsSettings::Read(sf::AssetReader& r) {
    r.Read("OfflineEarnings", OfflineEarnings);
    if (OfflineEarnings.empty()) r.Fail("OfflineEarnings", "needs at least one row");
}

}  // namespace skyfang
