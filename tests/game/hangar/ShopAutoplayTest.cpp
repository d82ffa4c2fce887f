// The built-in player goes through the shop windows: the chest, the book, the mini shop.
#include <gtest/gtest.h>

#include "game/windows/ModalWindow.hpp"
#include "game/hangar/BookOfDragons.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/autoplay/HangarAutoplay.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/rewards/ChestController.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"

namespace skyfang {
namespace {

TEST(HangarAutoplay, TapsTheChestReadsTheBookAndShopsForDiamonds) {
    sftest::HangarGame h({.ads = "reward", .autoplay = true});
    sftest::SetCoins(h.Save(), 20000);  // enough to pass the level of the first diamond card
    h.Open();
    auto* autoplay = h.game.engine().FindObjectOfType<HangarAutoplay>();
    autoplay->playAfterSeconds = 1000;
    autoplay->playOnNewLevel = false;
    int marked = 0, read = 0;
    bool wasMarked = false;
    for (int i = 0; i < 300; ++i) {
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
        EXPECT_TRUE(!cell.IsBusy || h.View(cell).CurrentModel.Get());
}

// A rich purse of diamonds buys no card the shop has not opened yet: its dragon would
// skip the levels between.
TEST(HangarAutoplay, TakesNoDiamondOrVideoDragonFromALockedCard) {
    sftest::HangarGame h({.ads = "reward", .autoplay = true});
    sftest::SetDiamonds(h.Save(), 100000);
    h.Open();
    auto* autoplay = h.game.engine().FindObjectOfType<HangarAutoplay>();
    autoplay->playAfterSeconds = 1000;
    autoplay->playOnNewLevel = false;
    auto* shop = h.game.engine().FindObjectOfType<MiniShop>();
    ASSERT_TRUE(shop && shop->shopWindow.Get());
    const auto& skins = h.game.engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    bool opened = false;
    for (int i = 0; i < 400; ++i) {
        h.game.StepSeconds(0.25);
        opened |= shop->shopWindow.Get()->IsOpen();
        const auto& data = h.Save().SkinsData;
        for (size_t k = 0; k < data.DiamondBuy.size(); ++k) {
            if (!data.DiamondBuy[k]) continue;
            EXPECT_LT(skins.SpecialIndexOneDiamonds + static_cast<int>(k), std::max(data.IndexSkin - 1, 1))
                << "card " << k << " at level index " << data.IndexSkin;
        }
    }
    EXPECT_TRUE(opened) << "the autoplay went shopping";
}

}  // namespace
}  // namespace skyfang
