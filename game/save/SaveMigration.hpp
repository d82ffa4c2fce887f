#pragma once
// Repairs of older or fresh saves at load: only what is missing is added, lists that
// exist are left as they are.
#include <string>
#include <vector>

namespace skyfang {

struct Data;
struct SkinsTable;

namespace SaveMigration {

// TotalIndexSkin 0 takes IndexSkin; an empty NewCost takes the start prices; an empty
// ItemAdWatched gets one 0 (and DiamondBuy one false) per NewCost entry.
// Returns what was repaired, one line each.
std::vector<std::string> Apply(Data& data, const SkinsTable& skins);

}  // namespace SaveMigration
}  // namespace skyfang
