/*
 * Fills the cell layout steps and closing prices from an asset, then rejects tables whose rows
 * contradict each other. A step is checked alone for its positions, the whole list for its order.
 */
#include "game/config/CellsSettings.hpp"

namespace skyfang {

void NumberOfCells::Read(sf::AssetReader& r) {
    r.Read("Levels", Levels);
    r.Read("CellsCount", CellsCount);
    r.Read("Postions", Postions);
    // The negative test comes first because the cast would turn -1 into a huge size_t.
    if (CellsCount < 0 || static_cast<size_t>(CellsCount) != Postions.size())
        r.Fail("Postions", "needs one position per open cell (CellsCount)");
}

void ClosingPosition::Read(sf::AssetReader& r) {
    r.Read("Level", Level);
    r.Read("MaxCost", MaxCost);
}

void CellsSettings::Read(sf::AssetReader& r) {
    r.Read("NumberOfCells", NumberOfCells);
    r.Read("ClosingPosition", ClosingPosition);
    if (NumberOfCells.empty()) r.Fail("NumberOfCells", "needs at least one layout step");
    // The ascent is strict, so duplicates fail too: Levels 1, 5, 5 is rejected at i = 2.
    for (size_t i = 1; i < NumberOfCells.size(); ++i)
        if (NumberOfCells[i].Levels <= NumberOfCells[i - 1].Levels)
            r.Fail("NumberOfCells", "steps must be in ascending Levels");
    if (ClosingPosition.size() < 5) r.Fail("ClosingPosition", "needs rows for level indices 0 to 4");
}

}  // namespace skyfang
