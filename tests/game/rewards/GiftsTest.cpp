// Gifts in the real hangar: the super gift's window (video and "no thanks"), the timer
// on a full field, the queue, and a quit with an unopened gift.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "game/config/GiftSettings.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/Gift.hpp"
#include "game/rewards/GiftController.hpp"
#include "RewardsFixture.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

// Runs gifts through their life in the hangar: a box is created on a cell with its dragon hidden
// inside, then opened, declined or paid for by video, and what doesn't fit waits in a queue. The
// fixture owns the game. A test places dragons or shortens nothing until it has decided the field,
// then calls Open, which loads the scene and finds the controller the other steps rely on. Further
// tests cover the timer and what a quit keeps.
struct Gifts {
    explicit Gifts(sftest::GameSetup s = {}) : h(std::move(s)) {}
    // Level index 1: six open cells, gifts of level index 0 (MinLevel 5).
    void Open(int indexSkin = 1) {
        h.Save().SkinsData.IndexSkin = indexSkin;
        h.Open();
        // ASSERT macros return from the function they stand in, so they need a void method such as
        // this one and can't be used in the constructor.
        ASSERT_EQ(h.OpenCells(), 6);
        gifts = h.game.engine().FindObjectOfType<GiftController>();
        ASSERT_NE(gifts, nullptr);
    }
    // The cast allows a test to change the loaded settings in place. This works because the
    // controller reads the same object, so a test that changes a value also puts it back.
    GiftSettings& Settings() {
        return const_cast<GiftSettings&>(h.game.engine().resources().Load<GiftSettings>(GiftSettings::Resource));
    }
    // Every dragon, shown or hidden under a box.
    std::vector<Merge*> Dragons() { return h.game.engine().FindObjectsOfType<Merge>(true); }
    // Every dragon standing, shown or hidden, must stand on a busy cell of its own.
    void ExpectNoOrphans() {
        int busy = h.BusyCells();
        // A boxed dragon counts as well, so a box without its dragon would break the balance.
        // Since a cell names a single model, two dragons on one cell fail the check below for one
        // of them.
        EXPECT_EQ(static_cast<int>(Dragons().size()), busy);
        for (auto* d : Dragons()) {
            ASSERT_NE(d->cell, nullptr);
            EXPECT_EQ(h.View(*d->cell).CurrentModel.Get(), &d->gameObject()) << "the cell names the dragon standing on it";
        }
    }
    sftest::HangarGame h;
    // Not owned: it points into the scene that h runs and stays null until Open has found it.
    GiftController* gifts = nullptr;
};

TEST(HangarGifts, ADeclinedSuperGiftLeavesOneOrdinaryGiftAndNoHiddenDragon) {
    Gifts g;
    g.Open();
    Gift* super = g.gifts->CreateGift(true);
    ASSERT_NE(super, nullptr);
    g.h.game.Step(2);
    auto* hidden = super->currentModel.Get();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf()) << "the dragon waits hidden under the box";
    super->OnShowWindow();
    ASSERT_TRUE(g.gifts->giftWindow.Get()->IsOpen());
    g.gifts->closeWindow.Get()->Press();
    g.h.game.Step(3);
    EXPECT_FALSE(g.gifts->giftWindow.Get()->IsOpen());
    // The boxes are fetched anew because declining replaces the super gift; the earlier pointers
    // to it and its dragon must not be used from here on.
    auto boxes = g.gifts->Gifts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0]->Super());
    EXPECT_EQ(boxes[0]->cell, &g.h.Save().CellData.Cells[0]) << "on the same cell";
    EXPECT_EQ(g.Dragons().size(), 1u) << "the super gift's dragon went with its box";
    g.ExpectNoOrphans();
    // An ordinary gift opens without the window: the box goes and the dragon under it becomes
    // visible.
    boxes[0]->OnShowWindow();
    g.h.game.Step(2);
    EXPECT_TRUE(g.gifts->Gifts().empty());
    ASSERT_EQ(g.Dragons().size(), 1u);
    EXPECT_TRUE(g.Dragons()[0]->gameObject().ActiveSelf());
    EXPECT_EQ(g.Dragons()[0]->Index, 0);
}

TEST(HangarGifts, TheVideoPaysFiveGiftsPlacingWhatFitsAndQueueingTheRest) {
    Gifts g({.ads = "reward"});
    for (size_t i = 0; i < 4; ++i) g.h.PutDragon(i, 0);  // 2 of the 6 open cells stay free
    g.Open();
    Gift* super = g.gifts->CreateGift(true);
    ASSERT_NE(super, nullptr);
    g.h.game.Step(2);
    super->OnShowWindow();
    g.gifts->rewardBttn.Get()->Press();
    g.h.game.Step(3);
    EXPECT_FALSE(g.gifts->giftWindow.Get()->IsOpen());
    EXPECT_EQ(g.h.Save().TaskData.GetEggsAchievement, 1);
    // Four dragons and the super box fill five of six cells. Once the box is gone two cells are
    // free, so two of the five gifts are placed and three wait.
    EXPECT_EQ(g.gifts->Gifts().size(), 2u) << "the super box's cell and the other free one";
    EXPECT_EQ(g.gifts->Queued(), 3u);
    g.ExpectNoOrphans();
    // A freed cell takes one queued gift.
    for (auto* d : g.Dragons())
        if (d->Index == 0) {
            // Freeing a cell by hand takes three steps: the busy flag, the view's model and the
            // object itself. Leaving one out would break the pairing of cells and dragons.
            d->cell->IsBusy = false;
            g.h.View(*d->cell).CurrentModel = {};
            g.h.game.engine().Destroy(d->gameObject());
            break;
        }
    g.h.game.StepSeconds(1);  // the queue is checked from 3 s after the hangar's start
    EXPECT_EQ(g.gifts->Gifts().size(), 3u);
    EXPECT_EQ(g.gifts->Queued(), 2u);
}

TEST(HangarGifts, TheTimerAddsNothingToAFullFieldAndNeverPilesGiftsUp) {
    Gifts g;
    for (size_t i = 0; i < 6; ++i) g.h.PutDragon(i, 0);
    g.Open();
    EXPECT_GE(g.Settings().Interval, 60.0f) << "a real interval";
    g.Settings().Interval = 2;
    // Nine seconds cover four intervals of 2 seconds, and none may leave a gift waiting. After a
    // cell is freed, the next interval therefore brings one gift and not the missed ones.
    g.h.game.StepSeconds(9);
    EXPECT_TRUE(g.gifts->Gifts().empty());
    EXPECT_EQ(g.gifts->Queued(), 0u);
    g.h.Save().CellData.Cells[5].IsBusy = false;
    g.h.game.StepSeconds(2.1);
    ASSERT_EQ(g.gifts->Gifts().size(), 1u);
    EXPECT_TRUE(g.gifts->Gifts()[0]->Super());
    g.Settings().Interval = 90;
}

TEST(HangarGifts, TheSuperGiftTimerSurvivesAQuitFromTheHangar) {
    sftest::TempDir dir;
    float reached = 0;
    {
        Gifts g({.dataDir = dir.Path()});
        g.Open();
        g.h.game.StepSeconds(5);
        reached = g.gifts->TimerSeconds();
        ASSERT_GT(reached, 4.0f);
    }  // the player quits while in the hangar
    Gifts g({.dataDir = dir.Path()});
    // The stored value is read before Open, so it is what the quit wrote and not what a newly
    // running timer has saved.
    EXPECT_NEAR(g.h.game.engine().prefs().GetFloat(GiftController::TimerKey, 0), reached, 0.05f);
    g.Open();
    EXPECT_GE(g.gifts->TimerSeconds(), reached);
}

TEST(HangarGifts, AnUnopenedGiftIsNotCarriedAcrossAQuit) {
    sftest::TempDir dir;
    {
        Gifts g({.dataDir = dir.Path()});
        g.Open();
        ASSERT_NE(g.gifts->CreateGift(false), nullptr);
        g.h.game.Step(2);
        // The cell is busy in the running game, though the save written at the quit must show it
        // free.
        EXPECT_TRUE(g.h.Save().CellData.Cells[0].IsBusy);
    }
    sftest::HangarGame again({.dataDir = dir.Path()});
    EXPECT_FALSE(again.Save().CellData.Cells[0].IsBusy) << "its cell was saved free";
    again.Open();
    EXPECT_TRUE(again.game.engine().FindObjectsOfType<Merge>(true).empty());
}

}  // namespace
}  // namespace skyfang
