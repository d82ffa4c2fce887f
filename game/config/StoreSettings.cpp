/*
 * Reads the store address and leaves the decision on its form to sf::UrlOpener::IsAllowed.
 */
#include "game/config/StoreSettings.hpp"

#include "engine/platform/UrlOpener.hpp"

namespace skyfang {

void StoreSettings::Read(sf::AssetReader& r) {
    r.Read("storeUrl", storeUrl);
    if (!sf::UrlOpener::IsAllowed(storeUrl)) r.Fail("storeUrl", "must be an http or https address");
}

}  // namespace skyfang
