/*
 * Fills one map's booster settings from its JSON asset and rejects values out of range or out of
 * order while reading.
 */
#include "game/scenes/BoosterMap.hpp"

namespace skyfang {

void BoosterKindData::Read(sf::AssetReader& r) {
    r.Read("Prefabs", booster.Prefabs);
    r.Read("RankUnlockBooster", booster.RankUnlockBooster);
    r.Read("TimeActive", booster.TimeActive);
    int type = 0;
    r.Read("BoosterType", type);
    // Checked as an int, before the cast, so the enum gets only values 0 to 3.
    if (type < 0 || type > static_cast<int>(BoosterType::None)) r.Fail("BoosterType", "must be 0 to 3");
    booster.BoosterType = static_cast<BoosterType>(type);
    r.Optional("PS", booster.PS);
    r.Read("Notification", booster.Notification);
}

void BoosterMap::Read(sf::AssetReader& r) {
    r.Read("count", count);
    if (count < 0 || count > MaxCount) r.Fail("count", "must be 0 to " + std::to_string(MaxCount));
    r.Optional("duration", duration);
    r.Read("points", points);
    r.Read("scale", scale);
    r.Read("BoostersList", BoostersList);
    if (BoostersList.empty()) r.Fail("BoostersList", "needs at least the speed booster");
    // Entry i must hold type i, so position and type agree: a list of types 0, 2 fails at i = 1.
    for (size_t i = 0; i < BoostersList.size(); ++i)
        if (static_cast<size_t>(BoostersList[i].booster.BoosterType) != i)
            r.Fail("BoostersList", "entries must be in BoosterType order (speed, double, immunity)");
}

}  // namespace skyfang
