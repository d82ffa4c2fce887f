#pragma once
// "Static/GameSettings".
#include <string>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct GameSettings {
    static constexpr const char* Resource = "Static/GameSettings";

    bool SpecialSkin = true;    // unused
    std::string PrivacyPolicy;  // opened from the settings window

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
