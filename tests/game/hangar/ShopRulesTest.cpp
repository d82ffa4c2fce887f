// The dragon shop's offer rule and price rises, as tables.
#include <gtest/gtest.h>

#include <vector>

#include "game/config/SkinsTable.hpp"
#include "game/hangar/ShopController.hpp"

namespace skyfang {
namespace {

// Feeds each offer back into NextOffer as the current one, so the list is the chain a player would
// see. It starts at 1, so even a count of zero gives one entry.
std::vector<int> Offers(int totalIndexSkin, int count) {
    const SkinsTable skins;  // MinIndex 3, MaxIndex 7, MaxIndexClosed 8
    std::vector<int> out{1};
    while (static_cast<int>(out.size()) < count) out.push_back(ShopController::NextOffer(out.back(), totalIndexSkin, skins));
    return out;
}

// With 10 levels the chain runs 1, 4, 5, 6, 7 and then wraps to 4, not to 1: the leading 1 is just
// the seed that Offers puts in.
TEST(ShopRules, OfferSequencesByLevelsUnlocked) {
    struct Case {
        int t;
        std::vector<int> offers;
    } cases[] = {
        {0, {1, 1, 1, 1, 1}},
        {2, {1, 1, 1, 1, 1}},
        {3, {1, 2, 1, 2, 1, 2}},
        {4, {1, 2, 1, 2, 1, 2}},
        {5, {1, 2, 3, 1, 2, 3, 1}},
        {6, {1, 2, 3, 1, 2, 3, 1}},
        {7, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
        {10, {1, 4, 5, 6, 7, 4, 5, 6, 7, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Offers(c.t, static_cast<int>(c.offers.size())), c.offers) << "TotalIndexSkin " << c.t;
}

// Ties tell the rounding apart: 5 x 1.5 = 7.5 goes up to 8, while 7 x 1.5 = 10.5 goes down to 10.
TEST(ShopRules, PriceRisesRoundHalfToEven) {
    struct Case {
        int price;
        float multiplier;
        int raised;
    } cases[] = {{250, 1.5f, 375}, {125, 1.5f, 188}, {5, 1.5f, 8}, {7, 1.5f, 10}, {100, 1.07f, 107}, {0, 1.5f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ShopController::RaisedPrice(c.price, c.multiplier), c.raised) << c.price << " x " << c.multiplier;
}

}  // namespace
}  // namespace skyfang
