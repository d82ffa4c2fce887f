/*
 * Reads the general settings and requires the privacy address to start with a web scheme.
 */
#include "game/config/GameSettings.hpp"

namespace skyfang {

void GameSettings::Read(sf::AssetReader& r) {
    r.Read("SpecialSkin", SpecialSkin);
    r.Read("PrivacyPolicy", PrivacyPolicy);
    // Searching back from position 0 can match only at the start, so this is a case-sensitive
    // prefix test.
    if (PrivacyPolicy.rfind("https://", 0) != 0 && PrivacyPolicy.rfind("http://", 0) != 0)
        r.Fail("PrivacyPolicy", "must be an http or https address");
}

}  // namespace skyfang
