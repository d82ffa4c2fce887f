/*
 * Loads the settings records through the resource store, then runs the checks that need more than
 * one record or plain text. LoadAll goes through the records first, so that each has been read by
 * itself, and then compares row counts between tables and counts the bot names. A failed check
 * throws sf::AssetError with the file and, for the tables, the field.
 */
#include "game/config/ConfigAssets.hpp"

#include <sstream>

#include "engine/core/Resources.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/config/ColorSettings.hpp"
#include "game/config/GameSettings.hpp"
#include "game/config/GiftSettings.hpp"
#include "game/config/LanguageSettings.hpp"
#include "game/config/OfflineEarningsSettings.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/config/DragonNameTable.hpp"
#include "game/config/SceneSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"
#include "game/config/StoreSettings.hpp"
#include "game/config/TaskTable.hpp"
#include "game/config/TreasureTable.hpp"

namespace skyfang {
namespace {

// A record type names its own asset through its static Resource member, so a type without one does
// not compile here.
template <class T>
const T& Load(sf::Resources& r) { return r.Load<T>(T::Resource); }

std::string FileOf(sf::Resources& r, const char* resource) { return r.PathOf(resource, ".json").string(); }

// Tables that other tables index by level index must agree on the number of dragons.
void CheckLevelTables(sf::Resources& r) {
    // The skins table sets the count for the others: with 20 skins, 19 name rows or 21 coin rows
    // both throw.
    const auto& skins = Load<SkinsTable>(r);
    const size_t n = skins.Skins.size();
    if (Load<DragonNameTable>(r).Sheet1.size() != n)
        throw sf::AssetError(FileOf(r, DragonNameTable::Resource), "Sheet1", "needs one row per dragon of SkinsController");
    if (Load<CoinsTable>(r).CoinsData.size() != n)
        throw sf::AssetError(FileOf(r, CoinsTable::Resource), "CoinsData", "needs one row per dragon level");
}

// The bot names are one comma-separated list.
void CheckLogins(sf::Resources& r) {
    std::istringstream list(r.LoadText(ConfigAssets::LoginsResource));
    std::string name;
    int names = 0;
    // Entries of only whitespace do not count, so "a, ,b" gives 2 names, while ", ," gives 0 and
    // throws below.
    while (std::getline(list, name, ','))
        if (name.find_first_not_of(" \t\r\n") != std::string::npos) ++names;
    if (names == 0)
        throw sf::AssetError(r.PathOf(ConfigAssets::LoginsResource, ".txt").string(), "", "holds no bot names");
}

}  // namespace

void ConfigAssets::LoadAll(sf::Resources& r) {
    Load<SaveSettings>(r);
    Load<StoreSettings>(r);
    Load<SkinsTable>(r);
    Load<CellsSettings>(r);
    Load<CoinsTable>(r);
    Load<OfflineEarningsSettings>(r);
    Load<GiftSettings>(r);
    Load<StarSettings>(r);
    Load<SceneSettings>(r);
    Load<GameSettings>(r);
    Load<ColorSettings>(r);
    Load<LanguageSettings>(r);
    Load<TaskTable>(r);
    Load<DragonNameTable>(r);
    Load<TreasureTable>(r);
    // The tables compared here have already been loaded above, so a mismatch concerns only how
    // they relate to each other.
    CheckLevelTables(r);
    CheckLogins(r);
}

}  // namespace skyfang
