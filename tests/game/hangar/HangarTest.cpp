// The hangar scene driven like a player: real drags through injected pointer input.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/FileIO.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/save/SaveCipher.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/autoplay/HangarAutoplay.hpp"
#include "game/rewards/GiftController.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// No cell is put in the save before Open, so the 24 entries come from building the scene. They are
// closed and free except the first six, which are open and play the deselected marker.
TEST(HangarCells, FirstRunFillsOneClosedFreeEntryPerSceneCellAndOpensTheFirstRow) {
    HangarGame h;
    h.Open();
    const auto& cells = h.Save().CellData.Cells;
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(h.OpenCells(), 6);
    EXPECT_EQ(h.BusyCells(), 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].IsOpen, i < 6) << i;
        // The assertion ends the test on an absent marker, before the next line dereferences it.
        ASSERT_TRUE(h.View(i).psSelected.Get()) << i;
        EXPECT_FALSE(h.View(i).psSelected.Get()->IsPlaying()) << "highlight markers start stopped";
        EXPECT_EQ(h.View(i).psDeselected.Get()->IsPlaying(), i < 6) << i;
    }
    // CellsAchievement holds the number of open cells, not a count of openings.
    EXPECT_EQ(h.Save().TaskData.CellsAchievement, 6);
    EXPECT_EQ(h.Shop().levelText.Get()->text, "Lv. 1");
    EXPECT_EQ(h.Shop().OfferedCost(), 100);
}

// The cases give a zero-based level index and the open cells expected for it. Between two steps
// the count holds (index 2 and 3 both give 9), and past the top it stays at the scene's 24 cells,
// as for index 40.
TEST(HangarCells, LayoutRowsFollowTheHighestLevel) {
    HangarGame h;
    h.Open();
    struct Case {
        int index, open;
    } cases[] = {{0, 6}, {1, 6}, {2, 9}, {3, 9}, {4, 12}, {7, 16}, {15, 24}, {40, 24}};
    for (const auto& c : cases) {
        // ChangeCells takes the index directly, so the save's IndexSkin plays no part. The cases
        // run upward on one hangar, each call starting from the cells the last one left open.
        h.Controller().ChangeCells(c.index);
        EXPECT_EQ(h.OpenCells(), c.open) << "level index " << c.index;
        EXPECT_EQ(h.Save().TaskData.CellsAchievement, c.open);
    }
}

// The dragged dragon leaves cell 0 free, and the merged one stands on cell 1 with index 0 + 1 = 1.
// The same merge is then read in four places: the cells, the dragon objects, the task counters and
// the highest level.
TEST(HangarMerge, ARealDragOntoTheSameLevelMergesOnThePartnersCell) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Open();
    ASSERT_EQ(h.Dragons().size(), 2u);
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    // The slide lasts 0.48 s and the merge is complete only when it ends, so 0.6 s must pass
    // before the result is read.
    h.game.StepSeconds(0.6);
    const auto& cells = h.Save().CellData.Cells;
    EXPECT_FALSE(cells[0].IsBusy);
    EXPECT_TRUE(cells[1].IsBusy);
    EXPECT_EQ(cells[1].Index, 1);
    ASSERT_EQ(h.Dragons().size(), 1u);
    EXPECT_EQ(h.DragonOn(1)->Index, 1);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 1);
    EXPECT_EQ(h.Save().TaskData.MergeDaily, 1);
    // A new highest level: the panel, the showcase, one more unlock.
    EXPECT_EQ(h.Save().SkinsData.IndexSkin, 1);
    EXPECT_EQ(h.Save().SkinsData.TotalIndexSkin, 1);
    EXPECT_EQ(h.Save().SkinsData.CurrentSkin, 1);
    EXPECT_TRUE(h.Controller().PanelOpen());
    EXPECT_EQ(h.Controller().name.Get()->text, "Ember Dragon");
    h.game.Click(h.ScreenOf({0, 0, 0}));  // the panel takes presses; only its button closes it
    EXPECT_TRUE(h.Controller().PanelOpen());
    h.Controller().closeUnlockedPanel.Get()->Press();
    EXPECT_FALSE(h.Controller().PanelOpen());
}

// Level-0 units the saved cells hold: two of a level make one of the next.
long long SavedUnits(const skyfang::Data& save) {
    // A dragon of index n weighs 2^n, so two of index 1 (2 + 2) weigh as much as the index 2 they
    // make (4). The sum stays the same across a full merge and drops if half of one is saved. The
    // shift needs an index from 0 to 62.
    long long units = 0;
    for (auto& c : save.CellData.Cells)
        if (c.IsBusy) units += 1LL << c.Index;
    return units;
}

// The run ends during the 0.48 s slide, by PLAY, by a quit, or by a pause and a kill:
// the save holds both old dragons or the new one, never one old dragon alone.
TEST(HangarMerge, AMergeIsAllOrNothingForTheSaveWhateverEndsTheHangarDuringTheSlide) {
    enum class End { Play, Quit, PauseAndKill };
    for (End end : {End::Play, End::Quit, End::PauseAndKill}) {
        // The offsets are seconds into the slide, from just after the release to just before its
        // end at 0.48 s. DragTo has already stepped one frame after letting go.
        for (double into : {0.0, 0.1, 0.25, 0.45}) {
            // The folder is declared outside the inner scope, so it outlives the first game and
            // the second one can load what the first saved.
            sftest::TempDir dir;
            {
                // End::Quit has no branch below: destroying this game at the end of the scope is
                // what ends that run.
                HangarGame h({.dataDir = dir.Path()});
                // The units are 2 + 2 for the pair and 1 for a bystander, 5 in all. After the
                // merge they are 4 + 1, still 5, while one old dragon left alone would give 3.
                h.PutDragon(0, 1);
                h.PutDragon(1, 1);
                h.PutDragon(2, 0);
                h.Open();
                h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
                // Without a slide under way the case would prove nothing, so the release must have
                // started the merge before the run is ended.
                ASSERT_TRUE(h.DragonOn(1) && h.DragonOn(1)->IsMerging());
                h.game.StepSeconds(into);
                if (end == End::Play) {
                    h.Shop().buttonStart.Get()->Press();
                    // The hangar is gone before the slide could end: the arena is up.
                    ASSERT_TRUE(h.game.StepUntil([&] { return h.game.engine().scenes().ActiveBuildIndex() != SceneOrder::Merge; }, 20));
                }
                if (end == End::PauseAndKill) {
                    // The pause itself has to write the save. The copy is taken at once, before
                    // the shutdown of this game can write the file again.
                    h.game.engine().SetAppPaused(true);
                    // Killed: nothing after the pause's write reaches the file.
                    std::filesystem::copy_file(dir / DataSaver::FileName, dir / "killed.json");
                }
                EXPECT_EQ(SavedUnits(h.Save()), 5) << "in memory, " << static_cast<int>(end) << " at " << into;
            }
            // This waits until the first game is gone, so the rename replaces whatever its
            // shutdown left and the second run loads the state at the pause.
            if (end == End::PauseAndKill)
                std::filesystem::rename(dir / "killed.json", dir / DataSaver::FileName);
            HangarGame again({.dataDir = dir.Path()});
            // The sum is read before Open, so it shows what the file held and not what building
            // the hangar made of it.
            EXPECT_EQ(SavedUnits(again.Save()), 5) << "saved, " << static_cast<int>(end) << " at " << into;
            again.Open();
            // The dragons on the field are summed separately from the cells, which catches a busy
            // cell that got no dragon or a dragon built twice.
            long long shown = 0;
            for (auto* d : again.Dragons()) shown += 1LL << d->Index;
            EXPECT_EQ(shown, 5) << "on the field, " << static_cast<int>(end) << " at " << into;
        }
    }
}

// The way from cell 0 to cell 2 touches a dragon of another level on cell 1. Meeting it first must
// neither merge with it nor keep the held dragon from finding its partner.
TEST(HangarMerge, ADragAcrossANeighbourStillMergesWithThePartner) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 1);
    h.PutDragon(2, 0);
    h.Open();
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(2));
    h.game.StepSeconds(0.6);
    ASSERT_NE(h.DragonOn(2), nullptr);
    EXPECT_EQ(h.DragonOn(2)->Index, 1);
    EXPECT_EQ(h.DragonOn(1)->Index, 1) << "the neighbour is untouched";
    EXPECT_FALSE(h.Save().CellData.Cells[0].IsBusy);
}

TEST(HangarMerge, NewLevelsRaiseOnMergeAndReportTheUnlockOnce) {
    HangarGame h;
    h.PutDragon(0, 2);
    h.PutDragon(1, 2);
    h.PutDragon(2, 2);
    h.PutDragon(3, 2);
    // Index 2 is saved as already reached, so the first merge, to index 3, is a new level and the
    // second, to index 3 again, is not.
    h.Save().SkinsData.IndexSkin = 2;
    h.Save().SkinsData.TotalIndexSkin = 2;
    h.Open();
    int raised = 0;
    auto token = h.Controller().OnMerge.Subscribe([&] { ++raised; });
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    // The unlock panel takes presses while it is open, so it has to be closed before the second
    // drag can pick anything up.
    h.Controller().ClosePanel();
    h.game.Step();
    // The diamond reward card follows a new level; it holds the field until closed.
    while (ModalWindow::CloseTop(h.game.engine())) {
    }
    h.DragTo(h.CellOnScreen(2), h.CellOnScreen(3));
    h.game.StepSeconds(0.6);
    EXPECT_EQ(raised, 1) << "the second level 4 is no new level";
    EXPECT_FALSE(h.Controller().PanelOpen());
    // Every merge counts here, new level or not, while OnMerge and TotalIndexSkin moved just once:
    // the total goes from 2 to 3.
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 2);
    EXPECT_EQ(h.Save().SkinsData.TotalIndexSkin, 3);
    // The analytics file is read only after the game has quit, so that no event is still waiting
    // to be written.
    h.game.Quit();
    std::ifstream in(h.game.DataDir() / "analytics.jsonl");
    std::stringstream all;
    all << in.rdbuf();
    const std::string lines = all.str();
    EXPECT_NE(lines.find("\"skin_name\":\"dragon3\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"unlock_type\":\"specific_currency\""), std::string::npos);
    // Analytics names a dragon by its zero-based index, so level 4 is dragon3. A dragon4 would
    // mean a report by displayed level or one unlock too many.
    EXPECT_EQ(lines.find("dragon4"), std::string::npos);
}

// Index 23 is the last of 24 model rows. The merge to index 24 is real and counted, but the model
// wraps round (24 % 24 = 0). The highest level stays at 23, so no unlock panel opens.
TEST(HangarMerge, TheLastModelRowMergesIntoAWrappedModel) {
    HangarGame h;
    h.PutDragon(0, 23);
    h.PutDragon(1, 23);
    h.Save().SkinsData.IndexSkin = 23;
    h.Open();
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    ASSERT_NE(h.DragonOn(1), nullptr);
    EXPECT_EQ(h.DragonOn(1)->Index, 24);
    EXPECT_NE(h.DragonOn(1)->transform().Find("Pip Dragon"), nullptr) << "level 25 wears the first model";
    EXPECT_EQ(h.Save().CellData.Cells[1].Index, 24);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 1);
    EXPECT_EQ(h.Save().SkinsData.IndexSkin, 23);
    EXPECT_FALSE(h.Controller().PanelOpen());
}

TEST(HangarMerge, ADropOnTheShowcaseMakesThatLevelTheArenaDragon) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.Save().SkinsData.IndexSkin = 2;
    h.Open();
    // The showcase starts at the highest level, 2, so the 0 read after the drop can come only from
    // the drop.
    ASSERT_EQ(h.Save().SkinsData.CurrentSkin, 2);
    auto* showcase = h.game.Scene().Find("Showcase");
    ASSERT_NE(showcase, nullptr);
    h.DragTo(h.CellOnScreen(0), h.ScreenOf(showcase->transform().Position()));
    EXPECT_EQ(h.Save().SkinsData.CurrentSkin, 0);
    EXPECT_EQ(h.Controller().name.Get()->text, "Pip Dragon");
    ASSERT_NE(h.DragonOn(0), nullptr);
    // The dragon is shown, not spent, and goes back to its own cell. There is no wait before this
    // check: the single step DragTo takes after the release is enough to bring it home.
    EXPECT_NEAR(h.DragonOn(0)->transform().Position().x, h.Save().CellData.Cells[0].CellGO.x, 1e-4);
}

TEST(HangarMerge, DropsThatDoNotMergeSendTheDragonHome) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 1);
    h.Open();
    // Home is the world point stored in the cell. All the cases share one hangar, so each drag can
    // start from cell 0 only if the drop before it sent the dragon back.
    const sf::Vec3 home = h.Save().CellData.Cells[0].CellGO;
    struct Case {
        const char* what;
        sf::Vec2 to;
    } cases[] = {{"onto another level", h.CellOnScreen(1)}, {"onto an empty cell", h.CellOnScreen(4)},
                 {"nowhere", h.ScreenOf({0, 0, -2.5f})}};
    for (const auto& c : cases) {
        h.DragTo(h.CellOnScreen(0), c.to);
        // This is longer than the 0.48 s slide, so a merge started by mistake would have finished
        // and would show in the counts below.
        h.game.StepSeconds(0.6);
        ASSERT_NE(h.DragonOn(0), nullptr) << c.what;
        const sf::Vec3 at = h.DragonOn(0)->transform().Position();
        EXPECT_NEAR(at.x, home.x, 1e-4) << c.what;
        EXPECT_NEAR(at.z, home.z, 1e-4) << c.what;
        EXPECT_EQ(h.Dragons().size(), 2u) << c.what;
        EXPECT_EQ(h.Save().TaskData.MergeAchievement, 0) << c.what;
    }
}

TEST(HangarMerge, WhileHeldTheSameLevelCellsLightUp) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.PutDragon(2, 1);
    h.Open();
    // The pointer goes down and stays down, because the markers light only while a dragon is held.
    // The release further down must put them out again.
    h.game.PointerDown(h.CellOnScreen(0));
    h.game.Step();
    EXPECT_TRUE(h.View(1).psSelected.Get()->IsPlaying());
    EXPECT_FALSE(h.View(2).psSelected.Get()->IsPlaying());
    EXPECT_FALSE(h.View(0).psSelected.Get()->IsPlaying()) << "the held dragon's own cell shows its idle marker";
    EXPECT_TRUE(h.View(0).psDeselected.Get()->IsPlaying());
    h.game.PointerUp(h.CellOnScreen(0));
    h.game.Step();
    EXPECT_FALSE(h.View(1).psSelected.Get()->IsPlaying());
}

TEST(HangarMerge, AnOpenGiftWindowHoldsEveryDragonInPlace) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Open();
    // The window is opened directly, without its button. The drag that follows is the one that
    // merges in the first drag test, so only the open window can hold the dragons back.
    h.game.engine().FindObjectOfType<GiftController>(true)->giftWindow->Open();
    h.game.Step();
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    const bool lit = h.View(1).psSelected.Get()->IsPlaying();
    h.game.StepSeconds(0.6);
    EXPECT_FALSE(lit);
    EXPECT_EQ(h.Dragons().size(), 2u);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 0);
    EXPECT_NEAR(h.DragonOn(0)->transform().Position().x, h.Save().CellData.Cells[0].CellGO.x, 1e-4);
}

TEST(HangarTrash, ADropOnTheTrashRemovesTheDragonWithoutRefund) {
    HangarGame h;
    h.PutDragon(0, 3);
    h.Open();
    h.Controller().payoutInterval = 1000;  // no payouts to blur the balance
    const float coins = h.Save().CoinsData.TotalCoins();
    h.DragTo(h.CellOnScreen(0), h.TrashOnScreen());
    h.game.Step(2);
    h.Controller().payoutInterval = 1;
    EXPECT_TRUE(h.Dragons().empty());
    EXPECT_FALSE(h.Save().CellData.Cells[0].IsBusy);
    EXPECT_EQ(h.Save().CoinsData.TotalCoins(), coins);
    auto* trash = h.game.engine().FindObjectOfType<Trash>();
    EXPECT_EQ(trash->RejectCount(), 1);
    // A drop elsewhere never rejects.
    h.PutDragon(1, 0);
    // PutDragon writes only the save, and this scene is already built. CreateSkin puts the dragon
    // itself on the field for the next drag.
    h.Controller().CreateSkin(0, h.Save().CellData.Cells[1]);
    h.game.Step();
    h.DragTo(h.CellOnScreen(1), h.ScreenOf({0, 0, -2.5f}));
    EXPECT_EQ(trash->RejectCount(), 1);
}

// The payout is the configured income times 1.5 with the fraction dropped: 3 gives 4.5 and pays 4,
// 1 gives 1.5 and pays 1, 2 pays exactly 3, and 36437 gives 54655.5 and pays 54655. Index 99 lies
// past the table and earns what its last row does.
TEST(HangarIncome, EachPayoutIsOneAndAHalfTimesTheConfiguredOneCut) {
    struct Case {
        int index;
        int paid;
    } cases[] = {{2, 4}, {0, 1}, {1, 3}, {99, 54655}};  // 3, 1, 2 and the last row's 36437
    for (const auto& c : cases) {
        HangarGame h;
        h.PutDragon(0, c.index);
        h.Open();
        // The long interval keeps payouts away while the starting balance is read. Then the
        // interval goes back to 1 and the dragon's timer to 0, so one second of play holds exactly
        // one payout.
        h.Controller().payoutInterval = 1000;
        h.game.Step();
        const float before = h.Save().CoinsData.TotalCoins();
        h.Controller().payoutInterval = 1;
        h.DragonOn(0)->currentTime = 0;
        h.game.StepSeconds(1.0);
        EXPECT_EQ(h.Save().CoinsData.TotalCoins() - before, static_cast<float>(c.paid)) << "level index " << c.index;
    }
}

TEST(HangarShop, BuyingPaysRaisesThePriceAndMovesTheOffer) {
    HangarGame h;
    sftest::SetCoins(h.Save(), 250);
    h.Open();
    h.Controller().payoutInterval = 1000;
    int noMoney = 0;
    auto t = h.Shop().NoMoney.Subscribe([&](int) { ++noMoney; });
    h.Shop().buyButton.Get()->Press();
    h.Shop().buyButton.Get()->Press();
    // The first two presses cost 100 and 107 and leave 43 coins. The price is now 114, so this
    // press is refused: it raises NoMoney once and moves neither the price nor the offer.
    h.Shop().buyButton.Get()->Press();
    h.Controller().payoutInterval = 1;
    EXPECT_EQ(h.Save().CoinsData.TotalCoins(), 250.0f - 100 - 107);
    EXPECT_EQ(h.Save().SkinsData.NewCost[0], 114);
    EXPECT_EQ(h.Save().SkinsData.CurrentStep, 2);
    // The list holds one offer for each purchase made and the one now on show: 2 + 1 = 3.
    EXPECT_EQ(h.Save().SkinsData.Levels.size(), 3u);
    EXPECT_EQ(noMoney, 1);
    EXPECT_EQ(h.BusyCells(), 2);
    h.game.Step();
    EXPECT_EQ(h.Dragons().size(), 2u);
}

TEST(HangarShop, AFullHangarAndACappedPriceKeepCoinsAndPrice) {
    HangarGame h;
    sftest::SetCoins(h.Save(), 100000);
    h.Save().SkinsData.NewCost = {100, 1500};
    h.Open();
    int noHangar = 0;
    auto t = h.Shop().NoHangar.Subscribe([&](InfoKind k) { noHangar += k == InfoKind::Hangar; });
    // This purchase goes through at 1500 and takes one cell, so the five of level 1 below fill the
    // six open cells. Coins are plentiful, which leaves space as the only ground for the last
    // refusal.
    h.Shop().BuyBttn(1);
    EXPECT_EQ(h.Save().SkinsData.NewCost[1], 1500) << "level 2 has reached its cap of 1500";
    EXPECT_EQ(h.Save().SkinsData.MaxIndex, 1);
    for (int i = 0; i < 5; ++i) h.Shop().BuyBttn(0);
    // No frame runs between this reading and the comparison, so no payout can change the balance.
    const float coins = h.Save().CoinsData.TotalCoins();
    h.Shop().BuyBttn(0);
    EXPECT_EQ(noHangar, 1);
    EXPECT_EQ(h.Save().CoinsData.TotalCoins(), coins);
    EXPECT_EQ(h.BusyCells(), 6);
}

TEST(HangarShop, PlayLoadsAMapOnceAndCounts) {
    HangarGame h;
    h.Open();
    auto* play = h.Shop().buttonStart.Get();
    play->Press();
    // The first press makes the button non-interactable, so the second counts nothing. No step
    // runs between the two, so the scene and its button are still there.
    play->Press();
    EXPECT_EQ(h.Save().RateUsData.PlayCount, 1);
    EXPECT_EQ(h.Save().TaskData.PlayAchievement, 1);
    EXPECT_EQ(h.Save().TaskData.PlayDaily, 1);
    EXPECT_FALSE(play->interactable);
    EXPECT_EQ(h.Save().SettingsData.LevelCount, 1);
}

TEST(HangarRestore, ARestartPutsTheSameDragonsOnTheSameCellsAndResetsTheShowcase) {
    sftest::TempDir dir;
    {
        HangarGame h({.dataDir = dir.Path()});
        sftest::SetCoins(h.Save(), 1000);
        h.Save().SkinsData.IndexSkin = 3;
        h.Open();
        h.Shop().buyButton.Get()->Press();
        h.Shop().buyButton.Get()->Press();
        // The two purchases took cells 0 and 1. This dragon goes to cell 4 with a gap before it,
        // so a restore that packs dragons into the first free cells would fail.
        h.Controller().CreateSkin(5, h.Save().CellData.Cells[4]);
        // This puts the lowest level in the showcase. The restart must not keep that choice: it
        // goes back to IndexSkin, 3.
        h.Controller().UpdModel(0);
        EXPECT_EQ(h.Save().SkinsData.CurrentSkin, 0);
    }
    HangarGame again({.dataDir = dir.Path()});
    again.Open();
    ASSERT_EQ(again.Dragons().size(), 3u);
    EXPECT_EQ(again.DragonOn(0)->Index, 0);
    EXPECT_EQ(again.DragonOn(1)->Index, 0);
    EXPECT_EQ(again.DragonOn(4)->Index, 5);
    EXPECT_EQ(again.BusyCells(), 3);
    EXPECT_EQ(again.Save().SkinsData.CurrentSkin, 3) << "the showcase starts at the highest level";
    EXPECT_EQ(again.Controller().name.Get()->text, "Drizzle Dragon");
}

TEST(HangarBadInput, DamagedSavesLoadAndKeepTheDragonsThatFit) {
    {  // a cell list longer than the scene's cells
        HangarGame h;
        for (size_t i = 0; i < 30; ++i) h.PutDragon(i, 0);
        h.Open();
        EXPECT_EQ(h.Dragons().size(), 24u);
        EXPECT_EQ(h.Save().CellData.Cells.size(), 30u) << "entries past the scene's cells are kept";
    }
    {  // a level index past every model row, and a negative one
        HangarGame h;
        h.PutDragon(0, 99);
        // A negative index loads as 0, while 99 above is kept as it is and shown as level 100:
        // only the low end is clamped.
        h.PutDragon(1, -4);
        h.Open();
        ASSERT_EQ(h.Dragons().size(), 2u);
        EXPECT_EQ(h.DragonOn(0)->Index, 99);
        EXPECT_EQ(h.DragonOn(0)->LevelText.Get()->text, "100");
        EXPECT_EQ(h.DragonOn(1)->Index, 0);
    }
    {  // an offer list shorter than the purchases made
        HangarGame h;
        // Step 7 points at the eighth offer and the list has two, so loading fills it up to 7 + 1
        // = 8. The purchase then moves to step 8 and adds a ninth.
        h.Save().SkinsData.CurrentStep = 7;
        h.Save().SkinsData.Levels = {1, 1};
        sftest::SetCoins(h.Save(), 5000);
        h.PutDragon(2, 1);
        h.Open();
        EXPECT_EQ(h.Save().SkinsData.Levels.size(), 8u);
        h.Shop().buyButton.Get()->Press();
        EXPECT_EQ(h.Save().SkinsData.CurrentStep, 8);
        EXPECT_EQ(h.Save().SkinsData.Levels.size(), 9u);
        EXPECT_EQ(h.BusyCells(), 2);
    }
}

// A hand-edited save: an offer step two billion entries past its list, an offer of a
// level that does not exist and a negative price. The hangar opens on values it can use.
TEST(HangarBadInput, AnEditedSaveOffersARealDragonAtAPriceThatCosts) {
    // The tables and the save key are needed before the game exists, so the test loads them
    // through its own Resources.
    sf::Resources assets(sf::Resources::FindRoot());
    const auto& skins = assets.Load<SkinsTable>(SkinsTable::Resource);
    // This is a count, so the highest level shows as this number and has the index one below it.
    const int last = skins.Count();
    const int start = skins.SkinPrices.back().StartingPricing;
    std::string costs;
    // The result is a comma-separated price list of 100 for each level but the last, which gets
    // -50. The last level is the one the shop will offer.
    for (int i = 0; i < last; ++i) costs += (i ? "," : "") + std::to_string(i + 1 == last ? -50 : 100);
    HangarGame h({.prepare = [&](const std::filesystem::path& dir) {
        // The file is encrypted with the key from SaveSettings, so the game can read it as one of
        // its own saves.
        SaveCipher cipher(assets.Load<SaveSettings>(SaveSettings::Resource).saveKey);
        sf::WriteFileAtomic(dir / DataSaver::FileName,
                            cipher.Encrypt(R"({"SkinsData":{"CurrentStep":2147483647,"Levels":[1,500],"NewCost":[)" +
                                           costs + R"(]},"CoinsData":{"TotalCoins":1000000000}})"));
    }});
    h.Open();
    // A step this far out is brought back to the last entry of the list, index 1, instead of
    // growing the list to reach it. That entry asks for level 500, which is lowered to the highest
    // level there is.
    EXPECT_EQ(h.Save().SkinsData.CurrentStep, 1);
    EXPECT_EQ(h.Save().SkinsData.Levels.size(), 2u);
    EXPECT_EQ(h.Shop().levelText.Get()->text, sf::Format("Lv. {0}", last));
    h.Shop().buyButton.Get()->Press();
    // Paying -50 would have raised the balance. Floats near 1e9 are 64 apart, so the expected
    // value is computed in float too and rounded the same way.
    EXPECT_EQ(h.Save().CoinsData.TotalCoins(), 1e9f - static_cast<float>(start)) << "the start price, not a payment";
    h.game.Step();
    ASSERT_EQ(h.Dragons().size(), 1u);
    EXPECT_EQ(h.Dragons()[0]->Index, last - 1);
}

// Offline too: the autoplay taps its buttons and drags through the input, as a person
// would, so the no-connection notice meets it as it meets a player. The first new level
// takes it to the arena at once, long before the match rhythm would.
TEST(HangarAutoplay, BuysMergesByDragAndPressesOnANewLevel) {
    for (bool network : {true, false}) {
        HangarGame h({.network = network, .autoplay = true});
        sftest::SetCoins(h.Save(), 2000);
        h.Open();
        auto* autoplay = h.game.engine().FindObjectOfType<HangarAutoplay>();
        ASSERT_TRUE(autoplay);
        // PLAY leads to the arena, which destroys the shop. The handle then tests false where a
        // plain reference would dangle, and a vanished shop also counts as PLAY pressed.
        sf::Handle<ShopController> shop = &h.Shop();
        const bool played = h.game.StepUntil([&] { return !shop || shop.Get()->PlayPressed(); }, 60);
        EXPECT_TRUE(played) << "PLAY tapped, network " << network;
        // Being earlier than playAfterSeconds shows that the new level sent the autoplay to the
        // arena, not the timer.
        EXPECT_LT(h.game.engine().time().time, autoplay->playAfterSeconds) << "network " << network;
        EXPECT_GE(h.Save().SkinsData.CurrentStep, 2) << "network " << network;
        EXPECT_GE(h.Save().TaskData.MergeAchievement, 1) << "network " << network;
        EXPECT_EQ(h.Save().SkinsData.IndexSkin, 1) << "one new level a visit, network " << network;
    }
}

// A save may hold counters at the int limit (edited, or a very long life): one more
// merge holds them there instead of wrapping round to negative (undefined behaviour).
TEST(HangarMerge, CountersAtTheIntLimitStayThere) {
    constexpr int Max = std::numeric_limits<int>::max();
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Save().TaskData.MergeAchievement = Max;
    h.Save().TaskData.MergeDaily = Max;
    // IndexSkin is left at its start, so this merge is a new level and really tries to add one to
    // the full unlock counter.
    h.Save().SkinsData.TotalIndexSkin = Max;
    h.Open();
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, Max);
    EXPECT_EQ(h.Save().TaskData.MergeDaily, Max);
    EXPECT_EQ(h.Save().SkinsData.TotalIndexSkin, Max);
    EXPECT_EQ(sf::SaturatingAdd(Max, 1), Max);
    // The lower limit holds in the same way when a negative number is added, and sums within the
    // range stay ordinary: 5 - 3 = 2.
    EXPECT_EQ(sf::SaturatingAdd(std::numeric_limits<int>::min(), -3), std::numeric_limits<int>::min());
    EXPECT_EQ(sf::SaturatingAdd(5, -3), 2);
}

}  // namespace
}  // namespace skyfang
