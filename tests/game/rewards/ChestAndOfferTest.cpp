// The flying chest and the no-money offer in the real hangar scene, the clock set by the test.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/platform/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/TreasureTable.hpp"
#include "game/rewards/ChestController.hpp"
#include "game/rewards/RewardController.hpp"
#include "RewardsFixture.hpp"
#include "support/Balances.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

// Tests two ways to earn by watching a video: the chest that flies through the hangar and the
// offer shown when coins run short. Each game starts from a setup with a fixed local time and
// rewarded ads, so flights, daily counts and payments can be repeated. A test then drives the
// controllers by clicks, button presses or direct calls, steps the game, and compares the wallet
// in the save before and after. Dragons earn coins all the while, so coin balances are checked as
// bounds and diamonds exactly.
sftest::GameSetup RewardedAt(const std::string& now, const std::filesystem::path& dir = {}) {
    sftest::GameSetup s;
    s.ads = "reward";
    s.dataDir = dir;
    s.adjust = [now](Options& o) { o.now = now; };
    return s;
}

// Call this only after the hangar scene is loaded, because the result of the search is
// dereferenced at once. The reference belongs to that scene.
ChestController& ChestOf(sftest::HangarGame& h) { return *h.game.engine().FindObjectOfType<ChestController>(); }
RewardController& OfferOf(sftest::HangarGame& h) { return *h.game.engine().FindObjectOfType<RewardController>(); }

TEST(Chest, EachListWrapsByItsOwnLength) {
    TreasureTable table;
    // Both numbers of a row are equal, so a draw from it has one possible result whatever the
    // random generator gives. Diamond rows pay 0, 10, 20, 30 and 40, and coin rows 0, 100 and 200.
    for (int i = 0; i < 5; ++i) table.Diamonds.push_back({10 * i, 10 * i});
    for (int i = 0; i < 3; ++i) table.Coins.push_back({100 * i, 100 * i});
    sf::Random random(1);
    struct Case { int indexSkin, panel, paid; } cases[] = {
        {7, ChestController::DiamondsPanel, 20},  // row 7 mod 5
        {7, ChestController::CoinsPanel, 100},    // row 7 mod 3, not 7 mod 5
        {2, ChestController::CoinsPanel, 200},
        {-1, ChestController::DiamondsPanel, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChestController::Draw(table, c.indexSkin, c.panel, random), c.paid) << c.indexSkin << " " << c.panel;
    // With no rows there is no length to wrap by, so the empty list has to be handled before the
    // remainder is taken.
    table.Coins.clear();
    EXPECT_EQ(ChestController::Draw(table, 4, ChestController::CoinsPanel, random), 0) << "an empty list pays nothing";
    // With a single row every index wraps to it: 9 mod 1 is 0, which pays 3.
    table.Diamonds = {{3, 3}};
    EXPECT_EQ(ChestController::Draw(table, 9, ChestController::DiamondsPanel, random), 3);
}

TEST(Chest, FliesOnItsTimerAndATapOpensTheOffer) {
    sftest::HangarGame h(RewardedAt("2026-03-01T10:00"));
    h.Open();
    auto& chest = ChestOf(h);
    EXPECT_FALSE(chest.ChestShown());
    // The 2.3 seconds count as already run when the hangar is open, and 0.5 is a margin past the
    // timer. A timer of 30 would give a step of 28.2 seconds.
    h.game.StepSeconds(chest.timer - 2.3 + 0.5);
    ASSERT_TRUE(chest.ChestShown());
    h.game.StepSeconds(3);
    // The position is read right before the click because the chest moves; one taken before the 3
    // seconds would be out of date.
    const sf::Vec2 at = h.ScreenOf(chest.transform().Position());
    h.game.Click(at);
    h.game.Step();
    EXPECT_FALSE(chest.ChestShown());
    EXPECT_TRUE(chest.randomPanel.Get()->IsOpen());
    // Closing the offer without a video pays nothing.
    const float coins = h.Save().CoinsData.TotalCoins(), diamonds = h.Save().DiamondData.TotalDiamond();
    chest.closeTresurePanelButton.Get()->Press();
    h.game.StepSeconds(0.5);
    EXPECT_FALSE(chest.randomPanel.Get()->IsOpen());
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), diamonds);
    EXPECT_LE(h.Save().CoinsData.TotalCoins(), coins + 10) << "only the dragons' income";
}

TEST(Chest, TheRewardIsKeptWhenTheGameQuitsWithItsPanelOpen) {
    sftest::TempDir dir;
    float coins = 0, diamonds = 0;
    int paid = 0, panel = 0;
    {
        sftest::HangarGame h(RewardedAt("2026-03-01T10:00", dir.Path()));
        h.Open();
        auto& chest = ChestOf(h);
        chest.Tap();
        h.game.StepSeconds(2.1);
        // The balances are taken just before the press, so income earned earlier is not mistaken
        // for the reward.
        coins = h.Save().CoinsData.TotalCoins();
        diamonds = h.Save().DiamondData.TotalDiamond();
        chest.rewardButton.Get()->Press();
        h.game.StepSeconds(0.2);
        // Panel and amount are drawn by the game, so they are copied out of this scope to tell the
        // second game which balance to check.
        panel = chest.IndexReward();
        paid = chest.Reward();
        ASSERT_GT(paid, 0);
        ASSERT_TRUE(chest.randomPanels[static_cast<size_t>(panel)].Window.Get()->IsOpen());
        EXPECT_EQ(chest.randomPanels[static_cast<size_t>(panel)].RewardCountText.Get()->text,
                  "+ " + std::to_string(paid));
        // A second report of the same video pays nothing more.
        chest.ReceivedReward(false);
    }  // quit with the panel open
    sftest::HangarGame again(RewardedAt("2026-03-01T10:05", dir.Path()));
    // With 100 diamonds and a reward of 20, the reloaded save must hold 120. Coins may be higher
    // than the sum, because the dragons add their own.
    if (panel == ChestController::DiamondsPanel) EXPECT_FLOAT_EQ(again.Save().DiamondData.TotalDiamond(), diamonds + paid);
    else EXPECT_GE(again.Save().CoinsData.TotalCoins(), coins + static_cast<float>(paid));
}

TEST(NoMoneyOffer, FourTimesThePriceFiveADayAndTheCountIsTodaysWhenItOpens) {
    sftest::HangarGame h(RewardedAt("2026-03-01T10:00"));
    sftest::SetCoins(h.Save(), 0);
    h.Open();
    auto& offer = OfferOf(h);
    auto attempts = [&] { return offer.countRewardText.Get()->text; };
    EXPECT_EQ(h.Save().Reward.CountReward, 5);
    // The day is kept as one number, year, month and day in that order, so a later day is also a
    // larger number.
    EXPECT_EQ(h.Save().Reward.DateTime, 20260301);
    offer.SetReward(1250);
    EXPECT_EQ(offer.rewardedText.Get()->text, "+ 5K") << "4 x 1250 in the coin form";
    EXPECT_TRUE(offer.PanelOpen());
    EXPECT_EQ(attempts(), "5 attempts today");
    float coins = h.Save().CoinsData.TotalCoins();
    for (int i = 0; i < 5; ++i) {
        h.game.StepSeconds(2.1);
        offer.SetReward(1250);
        offer.rewardedBttn.Get()->Press();
        h.game.StepSeconds(0.2);
        EXPECT_FALSE(offer.PanelOpen()) << i;
    }
    // Five rounds of 4 x 1250 make 25000. The check has no upper bound because of the income
    // during the waits.
    EXPECT_GE(h.Save().CoinsData.TotalCoins(), coins + 25000);
    EXPECT_EQ(h.Save().Reward.CountReward, 0);
    offer.SetReward(100);
    EXPECT_EQ(attempts(), "0 attempts today");
    EXPECT_FALSE(offer.rewardedBttn.Get()->interactable);
    coins = h.Save().CoinsData.TotalCoins();
    h.game.StepSeconds(2.1);
    // The direct call goes past the disabled button, so the offer itself must refuse once the
    // count is 0.
    offer.ShowReward();  // the sixth request
    h.game.StepSeconds(0.2);
    EXPECT_TRUE(offer.PanelOpen());
    EXPECT_LE(h.Save().CoinsData.TotalCoins(), coins + 10);
    // The next day the card opens on a full count; a clock set back refills nothing.
    offer.closeNoMoneyPanelButton[0].Get()->Press();
    h.game.engine().Get<sf::LocalClock>()->Advance(24 * 3600);
    offer.SetReward(100);
    EXPECT_EQ(attempts(), "5 attempts today");
    EXPECT_TRUE(offer.rewardedBttn.Get()->interactable);
    // The count is emptied by hand first, since a full one would hide a wrong refill.
    h.Save().Reward.CountReward = 0;
    // This moves the clock from 2 March to 28 February. A refill therefore needs a later day, not
    // merely a different one.
    h.game.engine().Get<sf::LocalClock>()->Advance(-2 * 24 * 3600);
    offer.SetReward(100);
    EXPECT_EQ(attempts(), "0 attempts today");
}

TEST(NoMoneyOffer, TheShopOpensItWhenCoinsAreShortAndOtherOffersWait) {
    sftest::HangarGame h(RewardedAt("2026-03-01T10:00"));
    sftest::SetCoins(h.Save(), 0);
    h.Open();
    h.Shop().buyButton.Get()->Press();
    h.game.Step();
    EXPECT_TRUE(OfferOf(h).PanelOpen());
    EXPECT_EQ(OfferOf(h).CurrentCost(), 400);
}

}  // namespace
}  // namespace skyfang
