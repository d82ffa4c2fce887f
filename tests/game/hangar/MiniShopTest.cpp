// The mini shop in the real hangar scene: coin, diamond and video purchases.
#include <gtest/gtest.h>

#include "engine/core/FileIO.hpp"
#include "engine/core/Resources.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/autoplay/MiniShopPlayer.hpp"
#include "game/save/SaveCipher.hpp"
#include "game/config/SaveSettings.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/hangar/DragonInfo.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/hangar/MiniShopItem.hpp"
#include "game/windows/ModalWindow.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// Presses the buttons on the mini shop's cards, then checks the save, the dragons on the field,
// the note and the toast. ShopGame adds lookups to the hangar fixture, and they find their objects
// at the time of the call. The starting save is written before Open(); OpenShop() then shows the
// panel and lets two frames run. New dragons are counted after further frames. The save's purchase
// and video lists are indexed from the first special card, not from card 0.
struct ShopGame : HangarGame {
    explicit ShopGame(sftest::GameSetup s = {.ads = "reward"}) : HangarGame(std::move(s)) {}
    MiniShop& Mini() { return *game.engine().FindObjectOfType<MiniShop>(); }
    Item& ItemAt(int i) { return *Mini().Items()[static_cast<size_t>(i)].Get(); }
    DragonInfo& Note() { return *game.engine().FindObjectOfType<DragonInfo>(); }
    // Counts the dragons at one zero-based level index, adding each comparison as 0 or 1. Dragons
    // already marked destroyed are skipped, so one that is still listed does not inflate the
    // count.
    int LevelCount(int index) {
        int n = 0;
        for (auto* d : Dragons()) n += !d->Destroyed() && d->Index == index;
        return n;
    }
    // Null when no toast is showing, so tests assert the pointer before they read the text.
    const std::string* Toast() { return game.engine().Get<sf::Toast>()->Current(); }
    void OpenShop() {
        Mini().openShopPanel();
        game.Step(2);
    }
};

TEST(MiniShop, CardsUnlockBelowTheBestLevelAndCoinsBuyThroughTheMainShop) {
    ShopGame h;
    h.Save().SkinsData.IndexSkin = 5;
    h.Save().SkinsData.TotalIndexSkin = 5;
    sftest::SetCoins(h.Save(), 1000);
    h.Open();
    ASSERT_EQ(h.Mini().Items().size(), 24u);
    // With best index 5, card i is open while i + 2 <= 5: cards 0 to 3 are open and 4 to 23
    // locked.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(h.ItemAt(i).IsLocked(), i > 3) << i;
    // A locked card names the level that opens it: reaching it opens the card.
    for (int i : {4, 9}) {
        auto* hint = h.ItemAt(i).lockBttn.Get()->transform().Find("Hint")->gameObject().GetComponent<sf::Text>();
        EXPECT_EQ(hint->text, "Reach level " + std::to_string(MiniShop::UnlockLevel(i)) + " to unlock") << i;
    }
    EXPECT_EQ(MiniShop::UnlockLevel(4), 5 + 2) << "best level index 5 opens cards 0..3: card 4 needs index 6, level 7";
    EXPECT_EQ(h.ItemAt(1).Price.Get()->text, "185");
    h.OpenShop();
    // The press charges the listed 185, leaving 815 coins, and moves the main shop's step from 0
    // to 1. The same card then asks 198, so price and step must be read again after a purchase.
    h.ItemAt(1).BuyBttn.Get()->Press();
    EXPECT_EQ(h.Save().CoinsData.TotalCoins(), 1000 - 185);
    EXPECT_EQ(h.Save().SkinsData.CurrentStep, 1) << "the main shop's step moved";
    EXPECT_EQ(h.ItemAt(1).Price.Get()->text, "198") << "its price rose";
    EXPECT_EQ(h.Note().Shown(), InfoKind::Buy);
    h.game.Step();
    EXPECT_EQ(h.LevelCount(1), 1);
    // Short of coins: no purchase note.
    h.Note().SetInfo(InfoKind::Default);
    int noMoney = 0;
    auto t = h.Shop().NoMoney.Subscribe([&](int) { ++noMoney; });
    sftest::SetCoins(h.Save(), 10);
    // Card 3 is the highest open card, so lack of coins stops this press, not the lock. The note
    // was reset to Default beforehand; otherwise the Buy note from the first purchase would still
    // be showing and the last check would prove nothing.
    h.ItemAt(3).BuyBttn.Get()->Press();
    EXPECT_EQ(noMoney, 1);
    EXPECT_EQ(h.Note().Shown(), InfoKind::Default);
}

TEST(MiniShop, TheSpecialTabListsOnlyTheDiamondOffers) {
    ShopGame h;
    h.Open();
    h.OpenShop();
    auto& mini = h.Mini();
    ASSERT_EQ(mini.tabs.size(), 2u);
    const int first = h.game.engine().resources().Load<SkinsTable>(SkinsTable::Resource).SpecialIndexOneDiamonds;
    // Counts cards by their own active flag, because the tabs filter by switching card objects on
    // and off. The list itself keeps its 24 entries on both tabs.
    auto shown = [&] {
        int n = 0;
        for (auto& item : mini.Items()) n += item.Get()->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 24);
    mini.tabs[1].TabBttn.Get()->Press();
    EXPECT_EQ(mini.OpenedTab(), 1);
    for (auto& item : mini.Items())
        EXPECT_EQ(item.Get()->gameObject().ActiveSelf(), item.Get()->Index >= first) << item.Get()->Index;
    // The first offer takes the list's first place: no holes.
    const auto* firstCard = mini.Items()[static_cast<size_t>(first)].Get()->GetComponent<sf::RectTransform>();
    const auto* topLeft = mini.Items()[0].Get()->GetComponent<sf::RectTransform>();
    EXPECT_EQ(firstCard->anchoredPosition, topLeft->anchoredPosition);
    // The shadow marks the tab that is not selected: with tab 1 open, tab 0 has it.
    EXPECT_TRUE(mini.tabs[0].TabShadow.Get()->ActiveSelf());
    EXPECT_FALSE(mini.tabs[1].TabShadow.Get()->ActiveSelf());
    mini.tabs[0].TabBttn.Get()->Press();
    EXPECT_EQ(shown(), 24);
    EXPECT_NE(firstCard->anchoredPosition, topLeft->anchoredPosition) << "every card back in its own place";
}

TEST(MiniShop, DiamondOffersSellOnceTwiceOrThenTwiceForVideos) {
    ShopGame h;
    sftest::SetDiamonds(h.Save(), 1000);
    h.Open();
    const auto& skins = h.game.engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    // These three cards stand for the three kinds of offer: one diamond sale, two diamond sales,
    // and one diamond sale followed by a video. Prices are indexed from s1, so s1 itself uses
    // DiamondPrice[0].
    const int s1 = skins.SpecialIndexOneDiamonds, s2 = skins.SpecialIndexTwoDiamonds, sa = skins.StartIndexAdAndDiamond;
    h.OpenShop();
    auto buy = [&](int i) { h.ItemAt(i).diamondBttn.Get()->Press(); };
    ASSERT_TRUE(h.ItemAt(s1).DiamondOffered());
    EXPECT_EQ(h.ItemAt(s1).diamondLabel.Get()->text, std::to_string(skins.DiamondPrice[0]));
    buy(s1);
    EXPECT_EQ(h.Save().DiamondData.TotalDiamond(), 1000.0f - static_cast<float>(skins.DiamondPrice[0]));
    EXPECT_FALSE(h.ItemAt(s1).DiamondOffered()) << "S1 sells once";
    buy(s2);
    EXPECT_TRUE(h.ItemAt(s2).DiamondOffered()) << "S2 sells twice";
    buy(s2);
    EXPECT_FALSE(h.ItemAt(s2).DiamondOffered());
    EXPECT_FALSE(h.ItemAt(sa).AdOffered()) << "the video comes after the diamond purchase";
    buy(sa);
    EXPECT_FALSE(h.ItemAt(sa).DiamondOffered());
    EXPECT_TRUE(h.ItemAt(sa).AdOffered());
    h.game.Step();
    // One purchase of s1, two of s2 and one of sa make four dragons.
    EXPECT_EQ(h.LevelCount(s1) + h.LevelCount(s2) + h.LevelCount(sa), 4);
    EXPECT_EQ(h.Save().SkinsData.CurrentStep, 0) << "diamond purchases leave the coin offer";
    // The video: one dragon, counted, the button gone until the next start.
    h.game.StepSeconds(2.1);
    h.ItemAt(sa).adBttn.Get()->Press();
    h.game.StepSeconds(0.2);
    // One of the two came from the diamonds and one from the video. The watch counter uses the
    // offset from s1, so sa = 5 with s1 = 3 would land in entry 2.
    EXPECT_EQ(h.LevelCount(sa), 2);
    EXPECT_EQ(h.Save().SkinsData.ItemAdWatched[static_cast<size_t>(sa - s1)], 1);
    EXPECT_FALSE(h.ItemAt(sa).AdOffered());
    ASSERT_TRUE(h.Toast());
    EXPECT_EQ(*h.Toast(), "获得萌龙！");
}

TEST(MiniShop, ShortDiamondsOrAFullHangarBuyNothing) {
    ShopGame h;
    sftest::SetDiamonds(h.Save(), 2);
    h.Open();
    const int s1 = h.game.engine().resources().Load<SkinsTable>(SkinsTable::Resource).SpecialIndexOneDiamonds;
    h.OpenShop();
    h.ItemAt(s1).diamondBttn.Get()->Press();
    EXPECT_EQ(h.Note().Shown(), InfoKind::NotEnoughDiamond);
    EXPECT_EQ(h.Save().DiamondData.TotalDiamond(), 2);
    // Now there are diamonds enough but six dragons fill the hangar, so lack of room alone refuses
    // the sale. The note changing to Hangar shows that the second press was handled afresh.
    sftest::SetDiamonds(h.Save(), 500);
    for (size_t i = 0; i < 6; ++i) h.PutDragon(i, 0);
    h.ItemAt(s1).diamondBttn.Get()->Press();
    EXPECT_EQ(h.Note().Shown(), InfoKind::Hangar);
    EXPECT_EQ(h.Save().DiamondData.TotalDiamond(), 500);
    // A refused purchase must not use up the offer: this card sells once, and a flag set too early
    // would lose the sale for good.
    EXPECT_TRUE(h.ItemAt(s1).DiamondOffered());
}

TEST(MiniShop, AVideoThatFindsNoFreeCellKeepsItsDragonAndToastsNothing) {
    ShopGame h;
    const int s1 = 3, sa = 5;
    h.Save().SkinsData.DiamondBuy.assign(24, false);
    h.Save().SkinsData.DiamondBuy[sa - s1] = true;  // bought for diamonds: the video is offered
    // Five of the six cells are taken, leaving exactly one for the gift to fill while the video
    // plays.
    for (size_t i = 0; i < 5; ++i) h.PutDragon(i, 0);
    h.Open();
    h.OpenShop();
    ASSERT_TRUE(h.ItemAt(sa).AdOffered());
    h.game.StepSeconds(2.1);
    h.ItemAt(sa).adBttn.Get()->Press();
    h.Controller().BuySkin(1, "");  // a gift takes the last cell while the video plays
    h.game.StepSeconds(0.3);
    EXPECT_TRUE(h.ItemAt(sa).Owed());
    EXPECT_EQ(h.LevelCount(sa), 0);
    // While the dragon is owed within this run, the video is not yet counted. The counter goes to
    // 1 when the dragon is placed, as checked below.
    EXPECT_EQ(h.Save().SkinsData.ItemAdWatched[sa - s1], 0);
    EXPECT_EQ(h.Note().Shown(), InfoKind::Hangar);
    EXPECT_EQ(h.Toast(), nullptr) << "no success toast";
    // A second report of the same video pays nothing more.
    h.ItemAt(sa).ReceivedReward(false);
    // A cell frees (the window closed meanwhile): the dragon comes, once.
    MiniShopPlayer player{sf::Handle<MiniShop>(h.Mini())};
    ModalWindow* shopWindow = h.Mini().shopWindow.Get();
    player.Look(*shopWindow);
    player.Look(*shopWindow);
    // A cell is freed in two places: the model in its view is destroyed and the busy flag in the
    // save is cleared. The frames that follow let the shop find the room and place the owed
    // dragon.
    h.game.engine().Destroy(*h.View(0).CurrentModel.Get());
    h.Save().CellData.Cells[0].IsBusy = false;
    h.game.Step(3);
    EXPECT_FALSE(h.ItemAt(sa).Owed());
    // One dragon, though the reward was reported twice: the second report must not add to what is
    // owed.
    EXPECT_EQ(h.LevelCount(sa), 1);
    EXPECT_EQ(h.Save().SkinsData.ItemAdWatched[sa - s1], 1);
    ASSERT_TRUE(h.Toast());
    EXPECT_EQ(*h.Toast(), "获得萌龙！");
}

TEST(MiniShop, AnOwedVideoDragonSurvivesAQuitAndTakesTheFirstCellThatFrees) {
    sftest::TempDir dir;
    const int s1 = 3, sa = 5;
    {
        // The inner scope ends the first game before the second starts on the same folder, so the
        // second run has to get the debt from the saved data.
        ShopGame h({.ads = "reward", .dataDir = dir.Path()});
        h.Save().SkinsData.DiamondBuy.assign(24, false);
        h.Save().SkinsData.DiamondBuy[sa - s1] = true;
        for (size_t i = 0; i < 5; ++i) h.PutDragon(i, 0);
        h.Open();
        h.OpenShop();
        h.game.StepSeconds(2.1);
        h.ItemAt(sa).adBttn.Get()->Press();
        h.Controller().BuySkin(1, "");  // the last cell goes during the video
        h.game.StepSeconds(0.3);
        ASSERT_TRUE(h.ItemAt(sa).Owed());
    }  // the player quits with the dragon owed
    ShopGame h({.ads = "reward", .dataDir = dir.Path()});
    // The owed list stores the card's index, 5, while the watch list beside it uses the offset 5 -
    // 3 = 2. Unlike in the running game, the video is already counted here although its dragon has
    // no cell yet, so placing it later must not count it again.
    EXPECT_EQ(h.Save().CellData.Owed, (std::vector<int>{sa}));
    EXPECT_EQ(h.Save().SkinsData.ItemAdWatched[sa - s1], 1) << "the video counts once";
    h.Open();
    EXPECT_EQ(h.LevelCount(sa), 0) << "still no free cell";
    h.game.engine().Destroy(*h.View(0).CurrentModel.Get());
    h.Save().CellData.Cells[0].IsBusy = false;
    h.game.Step(3);
    EXPECT_EQ(h.LevelCount(sa), 1);
    EXPECT_TRUE(h.Save().CellData.Owed.empty());
    // Another second of frames would bring out a repeated placement if the debt were not cleared
    // with the first one.
    h.game.StepSeconds(1);
    EXPECT_EQ(h.LevelCount(sa), 1) << "placed once";
}

TEST(MiniShop, AnOlderSavesShortListsGrowToTheDragonCount) {
    // The key is needed to write the save before the game exists, so the test loads the settings
    // through its own Resources. It is declared ahead of the game because the prepare callback
    // captures it by reference.
    sf::Resources assets(sf::Resources::FindRoot());
    ShopGame h({.ads = "reward", .prepare = [&](const std::filesystem::path& dir) {
                    SaveCipher cipher(assets.Load<SaveSettings>(SaveSettings::Resource).saveKey);
                    // Three watch entries and one purchase entry go in, and both lists must come
                    // out with 24. The file has to be encrypted with the game's own key and carry
                    // the saver's file name to be loaded as its save.
                    sf::WriteFileAtomic(dir / DataSaver::FileName,
                                        cipher.Encrypt(R"({"SkinsData":{"ItemAdWatched":[0,1,0],"DiamondBuy":[true]},)"
                                                       R"("DiamondData":{"TotalDiamond":100000}})"));
                }});
    EXPECT_EQ(h.Save().SkinsData.ItemAdWatched.size(), 24u);
    EXPECT_EQ(h.Save().SkinsData.DiamondBuy.size(), 24u);
    EXPECT_EQ(h.Save().SkinsData.ItemAdWatched[1], 1) << "what the save had is kept";
    EXPECT_TRUE(h.Save().SkinsData.DiamondBuy[0]);
    h.Open();
    h.OpenShop();
    // Card 23 maps to entry 23 - 3 = 20, which exists in the lists only because loading has
    // lengthened them.
    h.ItemAt(23).diamondBttn.Get()->Press();  // k = 20, far past the saved lists
    EXPECT_TRUE(h.Save().SkinsData.DiamondBuy[20]);
    EXPECT_TRUE(h.ItemAt(23).AdOffered());
}

}  // namespace
}  // namespace skyfang
