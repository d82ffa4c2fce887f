#include "game/save/SaveMigration.hpp"

#include <algorithm>

#include "game/save/Data.hpp"
#include "game/config/SkinsTable.hpp"

namespace skyfang::SaveMigration {

std::vector<std::string> Apply(Data& data, const SkinsTable& skins) {
    std::vector<std::string> done;
    SkinData& s = data.SkinsData;
    if (s.TotalIndexSkin == 0 && s.IndexSkin != 0) {
        s.TotalIndexSkin = s.IndexSkin;
        done.push_back("TotalIndexSkin set to IndexSkin (" + std::to_string(s.IndexSkin) + ")");
    }
    if (s.NewCost.empty()) {
        for (auto& row : skins.SkinPrices) s.NewCost.push_back(row.StartingPricing);
        done.push_back("NewCost filled with " + std::to_string(s.NewCost.size()) + " start prices");
    }
    // The mini shop reads both lists by item; an older save's shorter lists (or a list
    // emptied by damage) grow to the dragon count with "not watched", "not bought".
    const size_t wanted = std::max(s.NewCost.size(), skins.Skins.size());
    if (s.ItemAdWatched.size() < wanted) {
        done.push_back("ItemAdWatched grown from " + std::to_string(s.ItemAdWatched.size()) + " to " +
                       std::to_string(wanted) + " entries");
        s.ItemAdWatched.resize(wanted, 0);
    }
    if (s.DiamondBuy.size() < wanted) {
        done.push_back("DiamondBuy grown from " + std::to_string(s.DiamondBuy.size()) + " to " +
                       std::to_string(wanted) + " entries");
        s.DiamondBuy.resize(wanted, false);
    }
    return done;
}

}  // namespace skyfang::SaveMigration
