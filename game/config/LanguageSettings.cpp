/*
 * Reads the languages and extra flags; at least one language is required, while the list of extra
 * flags may be empty.
 */
#include "game/config/LanguageSettings.hpp"

namespace skyfang {

void Language::Read(sf::AssetReader& r) {
    r.Read("Flag", Flag);
    r.Read("LocalizationKey", LocalizationKey);
}

void LanguageSettings::Read(sf::AssetReader& r) {
    r.Read("Languages", Languages);
    r.Read("OtherFlags", OtherFlags);
    if (Languages.empty()) r.Fail("Languages", "needs at least one language");
}

}  // namespace skyfang
