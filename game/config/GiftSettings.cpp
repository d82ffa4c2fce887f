/*
 * Reads the gift settings and rejects an interval of zero or less.
 */
#include "game/config/GiftSettings.hpp"

namespace skyfang {

void GiftSettings::Read(sf::AssetReader& r) {
    r.Read("MinLevel", MinLevel);
    r.Read("Interval", Interval);
    r.Read("GiftCount", GiftCount);
    if (Interval <= 0) r.Fail("Interval", "must be above 0 seconds");
}

}  // namespace skyfang
