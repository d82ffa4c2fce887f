/*
 * Reads the dragon name rows and rejects an empty table; ConfigAssets later compares the row count
 * with the skins table.
 */
#include "game/config/DragonNameTable.hpp"

namespace skyfang {

void SCnameItems::Read(sf::AssetReader& r) {
    r.Read("NameEng", NameEng);
    r.Read("NameRU", NameRU);
    r.Read("Description", Description);
}

void DragonNameTable::Read(sf::AssetReader& r) {
    r.Read("Sheet1", Sheet1);
    if (Sheet1.empty()) r.Fail("Sheet1", "needs one row per dragon level");
}

}  // namespace skyfang
