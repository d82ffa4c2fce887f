/*
 * Loads the settings tables one by one, then runs the checks that a single table cannot make for
 * itself. Each record names its own path through Resource, and the loader hands back references,
 * so nothing is copied here. CheckLevelTables compares row counts between tables, and CheckLogins
 * counts the usable names in a plain text. A failed check throws and ends LoadAll.
 */
#include "game/foundation/ConfigAssets.hpp"

#include <sstream>

#include "engine/core/Resources.hpp"
#include "game/foundation/CellsSettings.hpp"
#include "game/foundation/CoinsController.hpp"
#include "game/foundation/ColorSettings.hpp"
#include "game/foundation/GameSettings.hpp"
#include "game/foundation/GiftSettings.hpp"
#include "game/foundation/LanguageSettings.hpp"
#include "game/foundation/OfflineEarningsSettings.hpp"
#include "game/foundation/SaveSettings.hpp"
#include "game/foundation/SCname.hpp"
#include "game/foundation/SceneSettings.hpp"
#include "game/foundation/SkinsController.hpp"
#include "game/foundation/StarSettings.hpp"
#include "game/foundation/StoreSettings.hpp"
#include "game/foundation/TaskControl.hpp"
#include "game/foundation/Tresure.hpp"

namespace skyfang {
namespace {

template <class T>
const T& Load(sf::Resources& r) { return r.Load<T>(T::Resource); }

std::string FileOf(sf::Resources& r, const char* resource) { return r.PathOf(resource, ".json").string(); }

// Tables that other tables index by level index must agree on the number of dragons.
void CheckLevelTables(sf::Resources& r) {
    // The skin list sets the expected count: with 24 skins, 23 rows in Sheet1 throw before
    // CoinsData is looked at.
    const auto& skins = Load<SkinsController>(r);
    const size_t n = skins.Skins.size();
    if (Load<SCname>(r).Sheet1.size() != n)
        throw sf::AssetError(FileOf(r, SCname::Resource), "Sheet1", "needs one row per dragon of SkinsController");
    // BringsMoney needs no equal count, because SupplementFor falls back to its last row.
    if (Load<CoinsController>(r).CoinsData.size() != n)
        throw sf::AssetError(FileOf(r, CoinsController::Resource), "CoinsData", "needs one row per dragon level");
}

// The bot names are one comma-separated list.
void CheckLogins(sf::Resources& r) {
    std::istringstream list(r.LoadText(ConfigAssets::LoginsResource));
    std::string name;
    int names = 0;
    // Blank entries do not count: "a, ,b" holds two names, while commas and spaces alone give zero
    // and throw below.
    while (std::getline(list, name, ','))
        if (name.find_first_not_of(" \t\r\n") != std::string::npos) ++names;
    if (names == 0)
        throw sf::AssetError(r.PathOf(ConfigAssets::LoginsResource, ".txt").string(), "", "holds no bot names");
}

}  // namespace

void ConfigAssets::LoadAll(sf::Resources& r) {
    // A settings type left out of this list would first be read when some other code loads it.
    Load<SaveSettings>(r);
    Load<StoreSettings>(r);
    Load<SkinsController>(r);
    Load<CellsSettings>(r);
    Load<CoinsController>(r);
    Load<OfflineEarningsSettings>(r);
    Load<GiftSettings>(r);
    Load<StarSettings>(r);
    Load<SceneSettings>(r);
    Load<GameSettings>(r);
    Load<ColorSettings>(r);
    Load<LanguageSettings>(r);
    Load<TaskControl>(r);
    Load<SCname>(r);
    Load<Tresure>(r);
    CheckLevelTables(r);
    CheckLogins(r);
}

}  // namespace skyfang
