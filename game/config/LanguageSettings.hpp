#pragma once
// "Static/LanguageSettings": the selectable interface languages and extra flags.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct Language {
    std::string Flag;             // flag image
    std::string LocalizationKey;  // the localisation table's language name

    void Read(sf::AssetReader& r);
};

struct LanguageSettings {
    static constexpr const char* Resource = "Static/LanguageSettings";

    std::vector<Language> Languages;
    std::vector<std::string> OtherFlags;  // flag images offered besides the languages'

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
