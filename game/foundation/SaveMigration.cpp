/*
 * Fills in skin fields that the given data leaves at zero or empty and returns one line of text
 * for each repair. The steps run in order, because the last one takes its length from the price
 * list the middle one may just have filled.
 */
#include "game/foundation/SaveMigration.hpp"

#include "game/foundation/Data.hpp"
#include "game/foundation/SkinsController.hpp"

namespace skyfang::SaveMigration {

std::vector<std::string> Apply(Data& data, const SkinsController& skins) {
    std::vector<std::string> done;
    SkinData& s = data.SkinsData;
    // Zero here beside a nonzero IndexSkin counts as unset.
    if (s.TotalIndexSkin == 0 && s.IndexSkin != 0) {
        s.TotalIndexSkin = s.IndexSkin;
        done.push_back("TotalIndexSkin set to IndexSkin (" + std::to_string(s.IndexSkin) + ")");
    }
    if (s.NewCost.empty()) {
        for (auto& row : skins.SkinPrices) s.NewCost.push_back(row.StartingPricing);
        done.push_back("NewCost filled with " + std::to_string(s.NewCost.size()) + " start prices");
    }
    if (s.ItemAdWatched.empty()) {
        for (size_t i = 0; i < s.NewCost.size(); ++i) {
            s.ItemAdWatched.push_back(0);
            s.DiamondBuy.push_back(false);
        }
        done.push_back("ItemAdWatched and DiamondBuy given " + std::to_string(s.NewCost.size()) + " entries");
    }
    return done;
}

}  // namespace skyfang::SaveMigration
