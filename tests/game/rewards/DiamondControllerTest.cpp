// Diamonds against the real hangar: the merge reward card after real merges, the
// diamond shop's free row and the balance.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/HangarFixture.hpp"
#include "game/rewards/DiamondController.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/save/SaveCipher.hpp"
#include "game/save/Wallet.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Resources.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// Follows diamonds through the hangar from earning to spending. Merges are made by dragging
// dragons between cells, and the card, labels and saved counters are compared after each one. The
// shop test uses up the free row and then spends through the wallet, while the last test starts
// from a save with negative counters. Payments by video are cross-checked by counting events in
// the analytics file.
DiamondController& DiamondsOf(HangarGame& h) { return *h.game.engine().FindObjectOfType<DiamondController>(); }

// Pausing comes before the read so that events still waiting in memory reach the file, and
// resuming lets the test play on. If the file can't be opened, the result is an empty string.
std::string Analytics(HangarGame& h) {
    h.game.engine().SetAppPaused(true);
    h.game.engine().SetAppPaused(false);
    std::ifstream in(h.game.DataDir() / "analytics.jsonl");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Diamonds, TheMergeRewardGrowsOncePerNewLevel26To30To36AndAVideoPaysIt) {
    HangarGame h({.ads = "reward"});
    // The levels are laid out so that cell 1 climbs by one with each drag. Two dragons of index 0
    // make 1, the 1 from cell 2 makes 2, and the 2 from cell 3 makes 3. Cells 4 and 5 are left for
    // a merge that only repeats index 1.
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.PutDragon(2, 1);
    h.PutDragon(3, 2);
    h.PutDragon(4, 0);
    h.PutDragon(5, 0);
    h.Open();
    auto& d = DiamondsOf(h);
    ModalWindow& card = *d.mergeWindow.Get();
    EXPECT_EQ(d.diamondText.Get()->text, "100");
    const size_t merges[][2] = {{0, 1}, {2, 1}, {3, 1}};
    const int offers[] = {26, 30, 36};
    for (int i = 0; i < 3; ++i) {
        h.DragTo(h.CellOnScreen(merges[i][0]), h.CellOnScreen(merges[i][1]));
        h.game.StepSeconds(0.6);
        ASSERT_TRUE(h.Controller().PanelOpen()) << i;
        EXPECT_FALSE(card.IsOpen()) << "the card waits behind the new-level panel";
        h.Controller().closeUnlockedPanel.Get()->Press();
        h.game.Step(2);
        ASSERT_TRUE(card.IsOpen()) << i;
        EXPECT_EQ(d.countRewardText.Get()->text, "+" + std::to_string(offers[i]));
        // Only the first card is paid, which takes 100 to 126. The other two are closed unpaid,
        // yet the offer still grows, so growth depends on the merge and not on the video.
        if (i == 0) {
            d.rewardBttn.Get()->Press();
            h.game.Step(2);
            EXPECT_FALSE(card.IsOpen());
            EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), 126);
            EXPECT_EQ(d.diamondText.Get()->text, "126");
        } else {
            d.closeMergeWindow.Get()->Press();
        }
        h.game.Step();
    }
    EXPECT_EQ(h.Save().DiamondData.MergeCount, 3);
    // A merge that reaches no new level neither counts nor opens the card.
    h.DragTo(h.CellOnScreen(4), h.CellOnScreen(5));
    h.game.StepSeconds(1);
    // The achievement counts all four merges, while the offer stays at the 36 of the third.
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 4);
    EXPECT_EQ(h.Save().DiamondData.StartCount, 36);
    EXPECT_FALSE(card.IsOpen());
    const std::string events = Analytics(h);
    EXPECT_EQ(Count(events, "\"video_ads_watch\""), 1u) << events;
    EXPECT_NE(events.find("diamond_merge"), std::string::npos);
}

TEST(Diamonds, TheFreeRowPaysThreeVideosThenNothingAndPurchasesStayWithinTheBalance) {
    HangarGame h({.ads = "reward"});
    h.Open();
    auto& d = DiamondsOf(h);
    auto& free = d.diamonds.at(0);
    EXPECT_EQ(free.PriceText.Get()->text, "3 / 3");
    EXPECT_EQ(free.CountText.Get()->text, "50");
    EXPECT_EQ(free.ValueText.Get()->text, "(+10)");
    d.diamondBtthShop.Get()->Press();
    ASSERT_TRUE(d.diamondShop.Get()->IsOpen());
    // The fourth press is one more than the row allows. Three payments of 50 on top of 100 give
    // 250, and the last must add nothing.
    for (int i = 0; i < 4; ++i) {
        free.BuyBttn.Get()->Press();
        h.game.StepSeconds(2.1);
    }
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), 250);
    EXPECT_EQ(h.Save().DiamondData.CountReward, 0);
    EXPECT_EQ(free.PriceText.Get()->text, "0 / 3");
    EXPECT_EQ(Count(Analytics(h), "\"reward_diamond_shop\""), 3u);
    // The label follows the balance whoever changes it.
    Wallet& wallet = *Wallet::Of(h.game.engine());
    // One diamond above the balance is refused and takes nothing, while the exact balance may be
    // spent down to 0.
    EXPECT_FALSE(wallet.Diamonds().Spend(WalletSource::MiniShopDragon, 251));
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), 250);
    EXPECT_TRUE(wallet.Diamonds().Spend(WalletSource::MiniShopDragon, 250));
    h.game.Step();
    EXPECT_EQ(d.diamondText.Get()->text, "0");
}

TEST(Diamonds, DamagedCountersLoadAsZeroAndPlayOn) {
    sf::Resources assets(sf::Resources::FindRoot());
    // The callback gets the data directory before the game reads its save. The text is encrypted
    // with the key from the game's own settings asset, so loading gets as far as the bad counters
    // instead of failing on the file.
    HangarGame h({.prepare = [&](const std::filesystem::path& dir) {
        SaveCipher cipher(assets.Load<SaveSettings>(SaveSettings::Resource).saveKey);
        sf::WriteFileAtomic(dir / DataSaver::FileName,
                            cipher.Encrypt(R"({"DiamondData":{"TotalDiamond":-40,"CountReward":-2}})"));
    }});
    h.Open();
    // Zero is expected, not the 100 diamonds and 3 videos of a new save: a negative counter is
    // raised to 0, not reset to its default.
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), 0);
    EXPECT_EQ(h.Save().DiamondData.CountReward, 0);
    EXPECT_EQ(DiamondsOf(h).diamondText.Get()->text, "0");
    EXPECT_EQ(DiamondsOf(h).diamonds[0].PriceText.Get()->text, "0 / 3");
}

}  // namespace
}  // namespace skyfang
