/*
 * Finds the splash colours of an object by searching its name for each row's text, ignoring case.
 */
#include "game/config/ColorSettings.hpp"

#include <algorithm>
#include <cctype>

namespace skyfang {
namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void ColorData::Read(sf::AssetReader& r) {
    r.Read("StartWithNameGameObject", StartWithNameGameObject);
    r.Read("color", color);
    if (color.empty()) r.Fail("color", "needs at least one colour");
}

const ColorData* ColorSettings::Match(const std::string& objectName) const {
    const std::string name = Lower(objectName);
    // Row order decides when several texts fit, so a specific text must stand before a shorter one
    // that it contains. The result points into colorData and lasts only while that vector is
    // unchanged.
    for (auto& row : colorData)
        if (name.find(Lower(row.StartWithNameGameObject)) != std::string::npos) return &row;
    return nullptr;
}

void ColorSettings::Read(sf::AssetReader& r) { r.Read("colorData", colorData); }

}  // namespace skyfang
