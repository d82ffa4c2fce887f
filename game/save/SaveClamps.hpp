#pragma once
// The one place where a loaded save's values are brought into the ranges the game can
// use: a hand-edited or damaged file must not make the game allocate without end, pay
// the player for buying, sell a dragon that does not exist or overflow a counter.
// Each change is returned as a line for the log.
#include <string>
#include <vector>

namespace skyfang {

struct Data;
struct SkinsTable;
struct StarSettings;

namespace SaveClamps {

// Counters (tasks, plays, stars, quotas) stay in [0, CounterMax]: far above any real
// play, far enough below INT_MAX that counting on never overflows.
inline constexpr int CounterMax = 1'000'000'000;

// Unlock and shop level indices (IndexSkin, TotalIndexSkin, MaxIndex) to the dragons of
// skins; a dragon's own level index (cells, showcase), which goes past the model rows,
// to the counter range; offer levels to 1..skins.Count(), the current
// offer step to the offer list, prices to at least 1 (an unusable price becomes the
// start price), the rank level to the ranks of stars, counters and balances to their
// safe ranges.
std::vector<std::string> Apply(Data& data, const SkinsTable& skins, const StarSettings& stars);

}  // namespace SaveClamps
}  // namespace skyfang
