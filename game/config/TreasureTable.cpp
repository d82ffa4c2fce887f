/*
 * Loads the chest reward table and checks it while reading: each row must have its minimum no
 * higher than its maximum, and the two lists must be filled and of equal length.
 */
#include "game/config/TreasureTable.hpp"

#include <string>

namespace skyfang {
namespace {

// A template because the two row types share no base; it needs only Min and Max, and equal values
// pass.
template <class Row>
void CheckRange(sf::AssetReader& r, const Row& row) {
    if (row.Min > row.Max) r.Fail("Min", "must not be above Max");
}

}  // namespace

void TresureEntity1::Read(sf::AssetReader& r) {
    r.Read("Min", Min);
    r.Read("Max", Max);
    CheckRange(r, *this);
}

void TresureEntity2::Read(sf::AssetReader& r) {
    r.Read("Max", Max);
    r.Read("Min", Min);
    CheckRange(r, *this);
}

void TreasureTable::Read(sf::AssetReader& r) {
    r.Read("Diamonds", Diamonds);
    r.Read("Coins", Coins);
    if (Diamonds.empty()) r.Fail("Diamonds", "needs at least one row");
    if (Coins.empty()) r.Fail("Coins", "needs at least one row");
    // Row r of both lists belongs to the same best dragon.
    if (Coins.size() != Diamonds.size())
        r.Fail("Coins", "has " + std::to_string(Coins.size()) + " rows for " + std::to_string(Diamonds.size()) +
                            " rows of Diamonds; both lists need one row per dragon level");
}

}  // namespace skyfang
