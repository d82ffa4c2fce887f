/*
 * Reads the dragon table and checks that its parallel lists line up, since one level index
 * addresses several of them. Skins sets the row count for prices, icons and badges. Textures and
 * colours are matched with each other instead, and their number may differ from that of the
 * dragons.
 */
#include "game/config/SkinsTable.hpp"

namespace skyfang {

void SkinPrice::Read(sf::AssetReader& r) {
    r.Read("StartingPricing", StartingPricing);
    r.Read("Multiplier", Multiplier);
    if (StartingPricing <= 0) r.Fail("StartingPricing", "must be above 0");
    // A factor of exactly 1 is accepted and keeps the price constant.
    if (Multiplier < 1.0f) r.Fail("Multiplier", "must be at least 1 (prices never fall)");
}

void SkinsTable::Read(sf::AssetReader& r) {
    r.Read("Skins", Skins);
    r.Read("DragonTextures", DragonTextures);
    r.Read("DragonColors", DragonColors);
    r.Read("SkinPrices", SkinPrices);
    r.Read("DragonsIcon", DragonsIcon);
    r.Read("HornsImg", HornsImg);
    r.Read("MaxCoeffForSkinsPrices", MaxCoeffForSkinsPrices);
    r.Read("MinIndex", MinIndex);
    r.Read("MaxIndex", MaxIndex);
    r.Read("MinIndexClosed", MinIndexClosed);
    r.Read("MaxIndexClosed", MaxIndexClosed);
    r.Read("DiamondPrice", DiamondPrice);
    r.Read("SpecialIndexOneDiamonds", SpecialIndexOneDiamonds);
    r.Read("SpecialIndexTwoDiamonds", SpecialIndexTwoDiamonds);
    r.Read("StartIndexAdAndDiamond", StartIndexAdAndDiamond);
    r.Read("MultiplierDiamond", MultiplierDiamond);
    // Every table indexed by level index needs a row for every dragon.
    if (Skins.empty()) r.Fail("Skins", "needs at least one dragon");
    const size_t n = Skins.size();
    if (SkinPrices.size() != n) r.Fail("SkinPrices", "needs one row per entry of Skins");
    if (DragonsIcon.size() != n) r.Fail("DragonsIcon", "needs one icon per entry of Skins");
    if (HornsImg.size() != n) r.Fail("HornsImg", "needs one badge per entry of Skins");
    if (DragonColors.size() != DragonTextures.size())
        r.Fail("DragonColors", "needs one colour per entry of DragonTextures");
    // This has to run before the DiamondPrice check, whose cast of the same index would wrap a
    // negative value to a huge size.
    if (SpecialIndexOneDiamonds < 0 || static_cast<size_t>(SpecialIndexOneDiamonds) >= n)
        r.Fail("SpecialIndexOneDiamonds", "must be a level index");
    // Diamond prices begin at SpecialIndexOneDiamonds, not at level 0: with 20 dragons and a first
    // index of 3, 17 prices pass (17 + 3 = 20) and 16 fail. Extra rows are accepted.
    if (DiamondPrice.size() + static_cast<size_t>(SpecialIndexOneDiamonds) < n)
        r.Fail("DiamondPrice", "needs a price for every level index from SpecialIndexOneDiamonds on");
}

}  // namespace skyfang
