// The wheel of fortune in the real hangar: its rank, the free spin through the rewarded
// video, refused requests during a spin, the paid spin, and the daily free spins on the
// clock set by the test.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/save/TestForEditorSaver.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/rewards/SpinController.hpp"
#include "RewardsFixture.hpp"
#include "support/Balances.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

struct Wheel {
    // Rank and diamonds are written after the directory's save has loaded and before Open, so they
    // replace what an earlier run left there. A second Wheel on the same directory therefore
    // starts with 0 diamonds unless told otherwise, while its spins, dates and claims carry on.
    // The controller is looked up only once the hangar is open.
    explicit Wheel(int level, float diamonds = 0, std::string now = "2026-03-01T10:00", std::filesystem::path dir = {})
        : h({.ads = "reward", .dataDir = dir, .adjust = [now](Options& o) { o.now = now; }}) {
        h.Save().Star.CurrentLevel = level;
        sftest::SetDiamonds(h.Save(), diamonds);
        h.Open();
        spin = h.game.engine().FindObjectOfType<SpinController>();
    }
    bool ButtonShown() { return spin->openSpinPanel.Get()->gameObject().ActiveSelf(); }
    // Pop-ups that opened with the hangar are closed first, so that the wheel's window opens at
    // once and does not wait behind them. The ASSERT leaves only this helper: after a failure the
    // calling test still runs on.
    void OpenWheel() {
        while (ModalWindow::CloseTop(h.game.engine())) {}
        h.game.Step(2);
        spin->openSpinPanel.Get()->Press();
        h.game.Step();
        ASSERT_TRUE(spin->spinPanel.Get()->IsOpen());
    }
    // Counts the lines in the data directory's event file, so runs that share a directory add up.
    // That is what lets a later run check that an event was not sent again.
    size_t Events(const char* name) { return sftest::AnalyticsEvents(h.game, name).size(); }
    sftest::HangarGame h;
    SpinController* spin = nullptr;
};

TEST(WheelOfFortune, OpensAtRankEightWithOnePopupAndItsMark) {
    sftest::TempDir dir;
    {
        Wheel w(7, 0, "2026-03-01T10:00", dir.Path());
        EXPECT_FALSE(w.ButtonShown());
        EXPECT_EQ(w.Events("wheel_unlock"), 0u);
        w.h.Save().Star.CurrentLevel = 8;
    }
    {
        Wheel w(8, 0, "2026-03-01T10:00", dir.Path());
        EXPECT_TRUE(w.ButtonShown());
        // The pop-up may have to wait behind another window at start, so being queued counts as
        // shown.
        EXPECT_TRUE(w.spin->popupPanel.Get()->IsOpen() || w.spin->popupPanel.Get()->IsQueued());
        EXPECT_TRUE(w.spin->attention.Get()->ActiveSelf());
        EXPECT_TRUE(w.h.Save().Star.SpinIsShow);
        EXPECT_EQ(w.Events("wheel_unlock"), 1u);
    }
    Wheel again(8, 0, "2026-03-01T10:00", dir.Path());
    // SpinIsShow came back from the save as true, which keeps the pop-up from showing a second
    // time.
    EXPECT_FALSE(again.spin->popupPanel.Get()->IsOpen() || again.spin->popupPanel.Get()->IsQueued());
    EXPECT_EQ(again.Events("wheel_unlock"), 1u) << "once per player";
}

TEST(WheelOfFortune, AFreeSpinGoesThroughTheVideoAndPaysItsSectorWhileRequestsMidSpinAreRefused) {
    Wheel w(8, 1000);
    w.OpenWheel();
    auto& spin = *w.spin;
    EXPECT_EQ(spin.freeTimesText.Get()->text, "Free spins 3 / 3");
    // Fixes the outcome, so that the sector and the number of gifts can be checked exactly.
    spin.forcedSector = 3;  // six gifts
    spin.rewardButton.Get()->Press();
    w.h.game.Step(2);
    ASSERT_TRUE(spin.Spinning()) << "the video was delivered and its spin began";
    // The free spin is counted when the spin begins, not when the wheel stops: 3 becomes 2 here.
    EXPECT_EQ(w.h.Save().Spin.CountReward, 2);
    EXPECT_EQ(w.Events("wheel_unlock_reward"), 1u);
    // Mid-spin: neither button requests, pays or counts anything.
    spin.rewardButton.Get()->Press();
    EXPECT_FALSE(spin.RewardPending()) << "no video is asked for";
    spin.diamondButton.Get()->Press();
    w.h.game.Step(2);
    ASSERT_TRUE(spin.Spinning());
    EXPECT_EQ(w.h.Save().Spin.CountReward, 2);
    // With 1000 diamonds the player could afford the paid spin, so it is the running spin that
    // refuses the press.
    EXPECT_FLOAT_EQ(w.h.Save().DiamondData.TotalDiamond(), 1000);
    EXPECT_EQ(w.Events("wheel_unlock_reward"), 1u);
    EXPECT_EQ(w.Events("wheel_unlock_diamonds"), 0u);
    ASSERT_TRUE(w.h.game.StepUntil([&] { return !spin.Spinning(); }, 20));
    EXPECT_EQ(spin.LastResult(), 3);
    // Reads the sector back from the wheel's actual rotation, apart from what the controller
    // reports. Eight sectors are 45 degrees each, so sector 3 rests at 135 degrees.
    EXPECT_EQ(SpinController::SectorOf(spin.wheel.Get()->transform().LocalEulerAngles().z, 8), 3);
    auto* gifts = w.h.game.engine().FindObjectOfType<GiftController>();
    // Gifts that do not fit on screen wait in a queue, so the six are counted over both.
    EXPECT_EQ(gifts->Gifts().size() + gifts->Queued(), 6u);
    auto watched = sftest::AnalyticsEvents(w.h.game, "video_ads_watch");
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(watched[0]["placement"], "reward_spin");
}

TEST(WheelOfFortune, APaidSpinTakesExactlyItsPriceAndShortDiamondsPayNothing) {
    {
        // One diamond short of the price of 150.
        Wheel w(8, 149);
        w.OpenWheel();
        int short_ = 0;
        w.spin->NotEnoughDiamond.Subscribe(*w.spin, [&](InfoKind k) { short_ += k == InfoKind::NotEnoughDiamond; });
        w.spin->diamondButton.Get()->Press();
        w.h.game.Step();
        EXPECT_FALSE(w.spin->Spinning());
        EXPECT_EQ(short_, 1);
        EXPECT_FLOAT_EQ(w.h.Save().DiamondData.TotalDiamond(), 149);
    }
    Wheel w(8, 150);
    w.OpenWheel();
    w.spin->diamondButton.Get()->Press();
    w.h.game.Step();
    EXPECT_TRUE(w.spin->Spinning());
    // The price is gone as soon as the wheel starts turning, long before the result is paid.
    EXPECT_FLOAT_EQ(w.h.Save().DiamondData.TotalDiamond(), 0);
    EXPECT_EQ(w.Events("wheel_unlock_diamonds"), 1u);
    ASSERT_TRUE(w.h.game.StepUntil([&] { return !w.spin->Spinning(); }, 20));
    EXPECT_GE(w.spin->LastResult(), 0);
    EXPECT_EQ(w.h.Save().Spin.CountReward, 3) << "a paid spin uses no free spin";
}

TEST(WheelOfFortune, ThreeFreeSpinsADayAndTheNextDayRefills) {
    sftest::TempDir dir;
    {
        Wheel w(8, 0, "2026-03-01T10:00", dir.Path());
        w.OpenWheel();
        for (int i = 0; i < 3; ++i) {
            w.h.game.StepSeconds(2.1);  // the bridge takes one request per 2 s
            w.spin->rewardButton.Get()->Press();
            // Both conditions are needed. Just after the press the video is still pending and the
            // wheel is not turning yet, so waiting on Spinning alone could end before the spin had
            // begun.
            ASSERT_TRUE(w.h.game.StepUntil([&] { return !w.spin->Spinning() && !w.spin->RewardPending(); }, 20));
        }
        EXPECT_EQ(w.h.Save().Spin.CountReward, 0);
        EXPECT_EQ(w.spin->freeTimesText.Get()->text, "Free spins 0 / 3");
        EXPECT_FALSE(w.spin->rewardButtonGO.Get()->ActiveSelf());
        EXPECT_EQ(w.Events("wheel_unlock_reward"), 3u);
    }
    {
        // An earlier date must not refill the spins, or turning the clock back and forth would
        // give free spins without end.
        Wheel w(8, 0, "2026-02-27T10:00", dir.Path());  // the clock set back
        EXPECT_EQ(w.h.Save().Spin.CountReward, 0);
    }
    Wheel w(8, 0, "2026-03-02T08:00", dir.Path());
    // The refill restores the full three, although the run before it, on an earlier date, had left
    // the count at 0.
    EXPECT_EQ(w.h.Save().Spin.CountReward, 3);
    EXPECT_TRUE(w.spin->rewardButtonGO.Get()->ActiveSelf());
    EXPECT_TRUE(w.spin->attention.Get()->ActiveSelf());
}

TEST(WheelOfFortune, TheDeveloperSwitchShowsTheButtonBeforeItsRank) {
    // Wheel is not used here because its constructor already opens the hangar, and the switch has
    // to be set before that.
    sftest::HangarGame h;
    TestForEditorSaver::Instance(h.game.engine())->Saver.UnlockRoulette = true;
    h.Open();
    auto* spin = h.game.engine().FindObjectOfType<SpinController>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->openSpinPanel.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(h.Save().Star.SpinIsShow) << "no unlock pop-up before the rank";
    TestForEditorSaver::Instance(h.game.engine())->Saver.UnlockRoulette = false;
    // Asks for the button's visibility to be worked out again. With the switch off only the rank
    // counts, and it has not been reached.
    spin->SpinButtonActivate();
    EXPECT_FALSE(spin->openSpinPanel.Get()->gameObject().ActiveSelf());
}

TEST(WheelOfFortune, EverySpinStopsExactlyOnTheCentreOfTheSectorDecidedAtItsStart) {
    // Exactly enough for forty paid spins: 40 x 150 = 6000.
    Wheel w(8, 150.0f * 40);
    w.OpenWheel();
    std::vector<int> seen(8, 0);
    for (int i = 0; i < 40; ++i) {
        w.spin->diamondButton.Get()->Press();
        ASSERT_TRUE(w.spin->Spinning());
        // The sector is in the save from the moment the spin is paid for until its reward is
        // given, and -1 means that none is owed. This is what lets a spin survive a quit.
        const int decided = w.h.Save().Spin.PendingSector;
        ASSERT_GE(decided, 0) << "decided when the price was taken";
        ASSERT_TRUE(w.h.game.StepUntil([&] { return !w.spin->Spinning(); }, 20));
        EXPECT_EQ(w.spin->LastResult(), decided);
        EXPECT_EQ(w.h.Save().Spin.PendingSector, -1);
        const float angle = w.spin->wheel.Get()->transform().LocalEulerAngles().z;
        // On the centre: a whole number of sectors, to the precision of the turned transform.
        const float off = std::remainder(angle, 45.0f);
        // The remainder is signed and taken to the nearest multiple, so a stop at 359.9999 gives
        // about -0.0001 and not nearly 45.
        EXPECT_NEAR(off, 0.0f, 1e-3f) << "spin " << i << " stopped at " << angle;
        EXPECT_EQ(SpinController::SectorOf(angle, 8), decided);
        ++seen[static_cast<size_t>(decided)];
        while (ModalWindow::CloseTop(w.h.game.engine())) {}
        w.OpenWheel();
    }
    for (int n : seen) EXPECT_GT(n, 0) << "every sector comes up";
    // Every start and target has turns inside the rhythm's range, ending on the target.
    for (int from = 0; from < 8; ++from)
        for (int to = 0; to < 8; ++to)
            for (int pick : {0, 1, 7}) {
                // Two steps make one sector. From 50 to 98 steps is 25 to 49 sectors, which leaves
                // three or four choices for each target: from 0 to 1 they are 25, 33, 41 and 49
                // sectors. A pick of 7 is larger than the number of choices and must still give a
                // valid one.
                const int steps = SpinController::StepsBetween(from, to, 8, pick);
                EXPECT_EQ(steps % 2, 0);
                EXPECT_GE(steps, 50);
                EXPECT_LE(steps, 98);
                EXPECT_EQ((from + steps / 2) % 8, to);
            }
}

// Covers both ways of paying for a spin, since either one leaves a sector owed in the save.
TEST(WheelOfFortune, AQuitMidSpinPaysTheDecidedSectorAtTheNextStart) {
    for (bool paid : {true, false}) {
        sftest::TempDir dir;
        size_t giftsBefore = 0;
        {
            Wheel w(8, 150, "2026-03-01T10:00", dir.Path());
            w.OpenWheel();
            w.spin->forcedSector = 3;  // six gifts
            if (paid) w.spin->diamondButton.Get()->Press();
            else w.spin->rewardButton.Get()->Press();
            w.h.game.Step(3);
            ASSERT_TRUE(w.spin->Spinning());
            auto* gifts = w.h.game.engine().FindObjectOfType<GiftController>();
            // The hangar may hold gifts of its own, so the reward is measured against this count.
            giftsBefore = gifts->Gifts().size() + gifts->Queued();
        }  // the player quits while the wheel turns
        Wheel w(8, 0, "2026-03-01T10:05", dir.Path());
        w.h.game.Step(3);
        auto* gifts = w.h.game.engine().FindObjectOfType<GiftController>();
        // The forced sector belonged to the controller of the first run. A 3 here can only have
        // come from the save's PendingSector.
        EXPECT_EQ(w.spin->LastResult(), 3) << (paid ? "paid" : "free");
        EXPECT_EQ(w.h.Save().Spin.PendingSector, -1);
        EXPECT_GE(gifts->Gifts().size() + gifts->Queued(), giftsBefore + 6) << (paid ? "paid" : "free");
        // The free spin stays used after the restart and is not taken twice: 2 of 3 are left, and
        // a paid spin leaves all 3.
        EXPECT_EQ(w.h.Save().Spin.CountReward, paid ? 3 : 2);
    }
}

// An angle goes to the nearest sector centre and wraps both ways. 359.6 rounds up to a full turn
// and is sector 0, -45 is sector 7, and 810 is 18 sectors, so 18 % 8 = 2. With seven sectors of
// about 51.4 degrees, 50 is nearest to sector 1.
TEST(WheelSectors, EveryAngleNamesOneSector) {
    struct Case {
        float angle;
        int sections, sector;
    } cases[] = {{0, 8, 0}, {45, 8, 1}, {135, 8, 3}, {359.6f, 8, 0}, {-45, 8, 7}, {720 + 90, 8, 2}, {50, 7, 1}};
    for (const auto& c : cases) EXPECT_EQ(SpinController::SectorOf(c.angle, c.sections), c.sector) << c.angle;
}

}  // namespace
}  // namespace skyfang
