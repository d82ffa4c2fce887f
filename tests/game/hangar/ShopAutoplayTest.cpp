// The built-in player goes through the shop windows: the chest, the book, the mini shop.
#include <gtest/gtest.h>

#include "game/hangar/BookOfDragons.hpp"
#include "game/hangar/HangarAutoplay.hpp"
#include "game/rewards/ChestController.hpp"
#include "HangarFixture.hpp"

namespace skyfang {
namespace {

TEST(HangarAutoplay, TapsTheChestReadsTheBookAndShopsForDiamonds) {
    sftest::HangarGame h({.ads = "reward", .autoplay = true});
    h.Save().CoinsData.TotalCoins = 2000;
    h.Open();
    h.game.engine().FindObjectOfType<HangarAutoplay>()->playAfterSeconds = 1000;
    int marked = 0, read = 0;
    bool wasMarked = false;
    for (int i = 0; i < 180; ++i) {
        h.game.StepSeconds(0.5);
        const bool mark = h.Save().SkinsData.ShowAttention;
        marked += mark && !wasMarked;
        read += wasMarked && !mark;
        wasMarked = mark;
    }
    EXPECT_GE(marked, 1) << "new levels were reached";
    EXPECT_GE(read, 1) << "and read in the book";
    EXPECT_TRUE(h.Save().SkinsData.DiamondBuy[0]) << "the first diamond card was bought";
    EXPECT_GT(h.game.engine().FindObjectOfType<ChestController>()->Reward(), 0) << "a chest was opened";
    // Evolution swaps, diamond and video dragons leave no busy cell without its dragon.
    for (const auto& cell : h.Save().CellData.Cells)
        EXPECT_TRUE(!cell.IsBusy || cell.CurrentModel.Get());
}

}  // namespace
}  // namespace skyfang
