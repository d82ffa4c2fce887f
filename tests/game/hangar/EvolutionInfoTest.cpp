// The evolution offer and the info note, in the real hangar scene.
#include <gtest/gtest.h>

#include "engine/i18n/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/hangar/DragonInfo.hpp"
#include "game/hangar/EvolutionController.hpp"
#include "game/results/SurvivalMode.hpp"
#include "game/rewards/RewardController.hpp"
#include "game/rewards/SpinController.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// This fixture is a hangar game whose rewarded videos are answered by the "reward" ad setup, with
// the highest level reached set in the save. The constructor writes the save before any scene
// exists, so a test must call Open afterwards for the hangar to be built on it. Indexes count from
// zero: the default 6 means level 7.
struct EvolutionGame : HangarGame {
    explicit EvolutionGame(int indexSkin = 6) : HangarGame({.ads = "reward"}) {
        Save().SkinsData.IndexSkin = indexSkin;
        Save().SkinsData.TotalIndexSkin = indexSkin;
    }
    EvolutionController& Evo() { return *game.engine().FindObjectOfType<EvolutionController>(true); }
    // Five requests that fail the draw, then one that passes: the offer is due.
    void RequestsUntilOffer(int index) {
        // Chance values of -1 and 2 force the draw to fail or pass, so no test depends on luck.
        // The field is left at 2 on return, and later requests in the same test pass as well.
        Evo().chance = -1;
        for (int i = 0; i < 5; ++i) Shop().BuyBttn(index);
        Evo().chance = 2;
        Shop().BuyBttn(index);
        // A refusal for coins opens the no-money offer, which holds the card back: the
        // player closes it at once.
        if (auto* offer = game.engine().FindObjectOfType<RewardController>(); offer && offer->PanelOpen())
            offer->closeNoMoneyPanelButton[0].Get()->Press();
        // The card is not read straight after the sixth request; these 0.2 seconds give it time to
        // open once nothing covers it.
        game.StepSeconds(0.2);
    }
    void WatchVideo() {
        game.StepSeconds(2.1);  // past the bridge's cool-down
        Evo().reward.Get()->Press();
        game.StepSeconds(0.2);
    }
    // Counts live dragons by zero-based index, so DragonsOfLevel(1) counts dragons that show level
    // 2. Destroyed ones are skipped because a search may still list them.
    int DragonsOfLevel(int index) {
        int n = 0;
        for (auto* d : Dragons()) n += !d->Destroyed() && d->Index == index;
        return n;
    }
};

TEST(HangarEvolution, TheRewardReplacesTheDragonItsOwnPurchaseCreated) {
    EvolutionGame h;
    sftest::SetCoins(h.Save(), 100000);
    h.Open();
    h.RequestsUntilOffer(1);
    ASSERT_TRUE(h.Evo().PanelOpen());
    EXPECT_EQ(h.Evo().levelFirstDragon.Get()->text, "2");
    EXPECT_EQ(h.Evo().levelSecondDragon.Get()->text, "5");
    EXPECT_EQ(h.DragonsOfLevel(1), 6) << "six purchases, six level-2 dragons";
    h.WatchVideo();
    EXPECT_FALSE(h.Evo().PanelOpen());
    EXPECT_EQ(h.DragonsOfLevel(1), 5) << "only the last purchase's dragon is gone";
    EXPECT_EQ(h.DragonsOfLevel(4), 1);
    EXPECT_EQ(h.BusyCells(), 6);
    // The callback runs again on a later report: the flag keeps it from paying twice.
    h.game.StepSeconds(0.5);
    EXPECT_EQ(h.DragonsOfLevel(4), 1);
}

TEST(HangarEvolution, ARefusedPurchaseNeverCostsAnUnrelatedDragon) {
    EvolutionGame h;
    sftest::SetCoins(h.Save(), 0);
    h.PutDragon(0, 2);
    h.Open();
    h.RequestsUntilOffer(0);  // refused for coins: the offer names no dragon
    ASSERT_TRUE(h.Evo().PanelOpen());
    // A dragon arrives on the cell the refused request found free (a gift, a merge).
    h.Controller().BuySkin(0, "");
    h.game.Step();
    ASSERT_EQ(h.Dragons().size(), 2u);
    h.WatchVideo();
    EXPECT_EQ(h.DragonsOfLevel(2), 1);
    EXPECT_EQ(h.DragonsOfLevel(0), 1) << "the newcomer stays";
    EXPECT_EQ(h.DragonsOfLevel(3), 1) << "the evolved dragon comes on a free cell";
}

TEST(HangarEvolution, NoOfferWhenNoCellWasFreeAndAnOwedRewardWaitsForACell) {
    EvolutionGame h;
    sftest::SetCoins(h.Save(), 0);
    for (size_t i = 0; i < 12; ++i) h.PutDragon(i, 0);  // every open cell at level 7
    h.Open();
    ASSERT_EQ(h.OpenCells(), 12);
    h.RequestsUntilOffer(0);
    EXPECT_FALSE(h.Evo().PanelOpen()) << "a full hangar makes no offer";

    // An offer made while a cell was free; the cell fills during the video.
    h.game.engine().Destroy(*h.View(11).CurrentModel.Get());
    h.Save().CellData.Cells[11].IsBusy = false;
    h.game.Step();
    h.RequestsUntilOffer(0);
    ASSERT_TRUE(h.Evo().PanelOpen());
    h.Controller().BuySkin(0, "");
    h.game.Step();
    h.WatchVideo();
    EXPECT_TRUE(h.Evo().Owed());
    EXPECT_TRUE(h.Evo().PanelOpen()) << "no cell: the card stays with the no-space note";
    EXPECT_EQ(h.game.engine().FindObjectOfType<DragonInfo>()->Shown(), InfoKind::Hangar);
    EXPECT_EQ(h.DragonsOfLevel(3), 0);
    h.Evo().Close();
    h.game.engine().Destroy(*h.View(2).CurrentModel.Get());
    h.Save().CellData.Cells[2].IsBusy = false;
    h.game.Step(2);
    EXPECT_FALSE(h.Evo().Owed());
    EXPECT_EQ(h.DragonsOfLevel(3), 1) << "paid once a cell freed";
}

TEST(HangarEvolution, AnOwedRewardLeavesTheHangarInTheSaveAndComesOnTheNextVisit) {
    EvolutionGame h;
    sftest::SetCoins(h.Save(), 0);
    for (size_t i = 0; i < 11; ++i) h.PutDragon(i, 0);
    h.Open();
    h.RequestsUntilOffer(0);
    ASSERT_TRUE(h.Evo().PanelOpen());
    h.Controller().BuySkin(0, "");  // the last cell fills during the video
    h.game.Step();
    h.WatchVideo();
    ASSERT_TRUE(h.Evo().Owed());
    h.game.LoadScene("beach");  // off to the arena with the reward still owed
    EXPECT_EQ(h.Save().CellData.Owed, (std::vector<int>{3}));
    // Back in the hangar with a cell free: the evolved dragon is placed, once.
    h.Save().CellData.Cells[2].IsBusy = false;
    h.Open();
    h.game.Step(2);
    EXPECT_EQ(h.DragonsOfLevel(3), 1);
    EXPECT_TRUE(h.Save().CellData.Owed.empty());
}

TEST(HangarEvolution, NoCardOverTheNoMoneyOffer) {
    EvolutionGame h;
    sftest::SetCoins(h.Save(), 0);
    h.Open();
    h.Evo().chance = -1;
    for (int i = 0; i < 5; ++i) h.Shop().BuyBttn(0);
    h.Evo().chance = 2;
    h.Shop().BuyBttn(0);
    h.game.StepSeconds(0.2);
    EXPECT_TRUE(h.game.engine().FindObjectOfType<RewardController>()->PanelOpen());
    EXPECT_FALSE(h.Evo().PanelOpen());
}

TEST(HangarEvolution, TheOfferNeedsFiveFailedDrawsAndAReachedLevel) {
    EvolutionGame h(2);
    sftest::SetCoins(h.Save(), 0);
    h.Open();
    h.Evo().chance = 2;  // every draw passes: the failed-draw count never grows
    for (int i = 0; i < 8; ++i) h.Shop().BuyBttn(0);
    h.game.StepSeconds(0.2);
    EXPECT_FALSE(h.Evo().PanelOpen());
    h.RequestsUntilOffer(0);
    EXPECT_FALSE(h.Evo().PanelOpen()) << "level 4 is above the highest level reached (3)";
    EXPECT_GE(h.Evo().TapCount(), 5) << "the count waits for a level that fits";
}

TEST(HangarInfo, NotesShowTheirTermsAndARepeatStartsClosed) {
    HangarGame h;
    h.Open();
    auto& info = *h.game.engine().FindObjectOfType<DragonInfo>();
    auto& label = *info.textInfo.Get();
    EXPECT_FALSE(info.Visible()) << "closed until the first note";
    // After Open this only marks the save's entries as busy and creates no dragons. That is
    // enough, as the six open cells then count as taken.
    for (size_t i = 0; i < 6; ++i) h.PutDragon(i, 0);
    h.Shop().BuyBttn(0);  // no free cell
    EXPECT_EQ(label.text, "No more space in the hangar");
    h.game.StepSeconds(0.6);
    EXPECT_TRUE(info.Visible());
    EXPECT_NEAR(info.goInfo.Get()->transform().localScale().y, 1, 0.05);
    // Sent while the previous note is still fully open, so the zero scale below can only come from
    // a restart.
    info.SetInfo(InfoKind::Upgrade);
    EXPECT_EQ(label.text, "Upgrade your dragon to level 43") << "the placeholder, not every N";
    EXPECT_EQ(info.goInfo.Get()->transform().localScale().y, 0) << "a new note starts closed";
    h.game.StepSeconds(1.7);
    EXPECT_FALSE(info.Visible());
    info.SetInfo(InfoKind::Default);
    EXPECT_EQ(label.text, "");
    h.game.engine().Get<sf::Localization>()->SetLanguage("ru");
    EXPECT_EQ(label.text, "") << "an empty note stays empty in another language";
    info.SetInfo(InfoKind::Hangar);
    EXPECT_EQ(label.text, "В ангаре нет места");
}

TEST(HangarInfo, TheWheelAndTheSurvivalGateReachTheNote) {
    HangarGame h;
    h.Open();
    auto& info = *h.game.engine().FindObjectOfType<DragonInfo>();
    auto* wheel = h.game.engine().FindObjectOfType<SpinController>(true);
    auto* survival = h.game.engine().FindObjectOfType<SurvivalMode>(true);
    ASSERT_TRUE(wheel && survival);
    wheel->NotEnoughDiamond.Raise(InfoKind::NotEnoughDiamond);
    EXPECT_EQ(info.Shown(), InfoKind::NotEnoughDiamond);
    survival->ReachGold.Raise(InfoKind::Reach);
    EXPECT_EQ(info.Shown(), InfoKind::Reach);
    // The rank that opens survival, as its button names it, in every language.
    EXPECT_EQ(info.textInfo.Get()->text, "Reach the Glider rank to unlock");
    h.game.engine().Get<sf::Localization>()->SetLanguage("ru");
    EXPECT_EQ(info.textInfo.Get()->text, "Достигните ранга «Планер», чтобы открыть");
}

}  // namespace
}  // namespace skyfang
