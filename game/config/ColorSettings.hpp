#pragma once
// "Static/ColorSettings": splash colours for eaten arena objects.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

struct ColorData {
    std::string StartWithNameGameObject;  // matched, lower case, inside the object's name
    std::vector<sf::Color> color;         // one is picked at random per splash

    void Read(sf::AssetReader& r);
};

struct ColorSettings {
    static constexpr const char* Resource = "Static/ColorSettings";

    std::vector<ColorData> colorData;

    // The first row whose text is contained in objectName (both in lower case), or null.
    const ColorData* Match(const std::string& objectName) const;
    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
