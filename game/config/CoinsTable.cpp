/*
 * Reads coin amounts by level index and looks up the payout supplement, clamping the index so that
 * a level beyond the table still gets a value.
 */
#include "game/config/CoinsTable.hpp"

#include <algorithm>

namespace skyfang {

void CoinsData::Read(sf::AssetReader& r) { r.Read("Coins", Coins); }
void BringsMoney::Read(sf::AssetReader& r) { r.Read("Supplement", Supplement); }

int CoinsTable::SupplementFor(int levelIndex) const {
    // Must precede the clamp: with no rows last would be -1, below the lower bound of 0, which
    // std::clamp does not permit.
    if (BringsMoney.empty()) return 0;
    const int last = static_cast<int>(BringsMoney.size()) - 1;
    // With 3 rows, index 7 reads row 2 and index -1 reads row 0.
    return BringsMoney[static_cast<size_t>(std::clamp(levelIndex, 0, last))].Supplement;
}

void CoinsTable::Read(sf::AssetReader& r) {
    r.Read("CoinsData", CoinsData);
    r.Read("BringsMoney", BringsMoney);
    r.Read("KillerCoinsActive", KillerCoinsActive);
    r.Read("KillerCoins", KillerCoins);
    if (CoinsData.empty()) r.Fail("CoinsData", "needs at least one row");
    if (BringsMoney.empty()) r.Fail("BringsMoney", "needs at least one row");
}

}  // namespace skyfang
