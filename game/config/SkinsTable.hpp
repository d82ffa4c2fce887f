#pragma once
// "Static/SkinsController": the dragons and their prices, one row per level index.
// Templates and images are names: templates of the engine's template table, images
// of the render room's sprite registry.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

struct SkinPrice {
    int StartingPricing = 0;   // first coin price of the dragon
    float Multiplier = 0.0f;   // price factor applied after each purchase

    void Read(sf::AssetReader& r);
};

struct SkinsTable {
    static constexpr const char* Resource = "Static/SkinsController";

    std::vector<std::string> Skins;           // dragon model template per level index
    std::vector<std::string> DragonTextures;  // skin images; the player's colour comes from the matching one
    std::vector<sf::Color> DragonColors;      // bot colour per DragonTextures entry
    std::vector<SkinPrice> SkinPrices;        // shop price rule per level index
    std::vector<std::string> DragonsIcon;     // dragon icon per level index
    std::vector<std::string> HornsImg;        // horn badge per level index
    int MaxCoeffForSkinsPrices = 8;           // price cap factor above level index 4
    int MinIndex = 3;
    int MaxIndex = 7;
    int MinIndexClosed = 4;                   // unused
    int MaxIndexClosed = 8;
    std::vector<int> DiamondPrice;            // row = level index - SpecialIndexOneDiamonds
    int SpecialIndexOneDiamonds = 3;
    int SpecialIndexTwoDiamonds = 4;
    int StartIndexAdAndDiamond = 5;
    int MultiplierDiamond = 0;                // unused

    int Count() const { return static_cast<int>(Skins.size()); }
    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
