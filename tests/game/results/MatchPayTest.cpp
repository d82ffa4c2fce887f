// The match pay rule on a small coin table.
#include <gtest/gtest.h>

#include "game/config/CoinsTable.hpp"
#include "game/results/MatchPay.hpp"

namespace skyfang {
namespace {

// Coins are cut to whole numbers, so 12.7 pays 12. A win pays the row of the dragon's index, and
// an index outside the table, such as 2 or -1 here, pays 0 instead of reading past its ends.
TEST(MatchPay, AWinOrAFirstMatchPaysTheDragonsRowAndALaterLossNothing) {
    CoinsTable table;
    table.CoinsData.resize(2);
    table.CoinsData[0].Coins = 12.7f;
    table.CoinsData[1].Coins = 40;
    using G = GameState;
    struct Case {
        int indexSkin;
        G result;
        bool firstMatch;
        int pay;
    } cases[] = {{0, G::Win, false, 12},  {1, G::Win, true, 40},  {0, G::Lose, true, 12},
                 {1, G::Lose, false, 0},  {2, G::Win, false, 0},  {-1, G::Win, false, 0}};
    for (auto& c : cases)
        EXPECT_EQ(MatchPay::CoinsFor(table, c.indexSkin, c.result, c.firstMatch), c.pay)
            << c.indexSkin << " " << static_cast<int>(c.result) << " " << c.firstMatch;
    // The video makes the pay three times as large: 12 becomes 36, and since 12 were already paid
    // the extra is 24.
    EXPECT_EQ(MatchPay::WithVideo(12), 36);
    EXPECT_EQ(MatchPay::VideoExtra(12), 24);
}

}  // namespace
}  // namespace skyfang
