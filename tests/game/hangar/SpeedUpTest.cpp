// The speed-up against the real hangar, its days counted by the test's clock.
#include <gtest/gtest.h>

#include "engine/platform/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/SpinResult.hpp"
#include "game/hangar/SpeedUpController.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// Dereferences the search result without a check, so call it after the hangar is open. The
// reference belongs to that scene; tests that open the hangar again call this again.
SpeedUpController& SpeedUpOf(HangarGame& h) { return *h.game.engine().FindObjectOfType<SpeedUpController>(); }

// Sets the clock before the hangar opens, so the controller already finds the wanted date when it
// starts. A failed ASSERT returns from this helper, not from the test that called it.
void OpenOnDay(HangarGame& h, const char* now) {
    ASSERT_TRUE(h.game.engine().Get<sf::LocalClock>()->Set(now));
    h.Open();
}

// The ends add up: the first 60 s speed-up has 30 s left when the second is bought, which moves
// the end to 120 s after the start. At 90 s the income is still doubled; at 121 s it is back to
// normal.
TEST(SpeedUp, DiamondsDoubleTheIncomeAndASecondOneExtendsTheSameEnd) {
    HangarGame h;
    sftest::SetDiamonds(h.Save(), 100);
    OpenOnDay(h, "2026-03-01T10:00:00Z");
    auto& s = SpeedUpOf(h);
    EXPECT_EQ(s.countSpeedUpText.Get()->text, "x 5");
    EXPECT_EQ(s.timerText.Get()->text, "00:00");
    s.speedUpBttnPanel.Get()->Press();
    EXPECT_TRUE(s.speedUpPanel.Get()->IsOpen());
    s.diamondsBttn.Get()->Press();
    EXPECT_FALSE(s.speedUpPanel.Get()->IsOpen());
    // Checked before a step is taken: the purchase itself halves the interval, while the timer
    // label is read after the next frame.
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 0.5f);
    h.game.Step();
    EXPECT_EQ(s.timerText.Get()->text, "00:59");
    h.game.StepSeconds(30);
    s.Diamond();  // the second one, half-way through the first
    EXPECT_EQ(s.countSpeedUpText.Get()->text, "x 3");
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), 100.0f - 2 * static_cast<float>(s.diamondPrice));
    EXPECT_EQ(h.Save().TaskData.SpeedUpAchievement, 2);
    h.game.StepSeconds(60);  // past the first one's own end
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 0.5f);
    EXPECT_TRUE(s.speedUpPanelInMenu.Get()->ActiveSelf());
    h.game.StepSeconds(31);
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 1.0f);
    EXPECT_FALSE(s.speedUpPanelInMenu.Get()->ActiveSelf());
    EXPECT_EQ(s.timerText.Get()->text, "00:00");
}

// The interval belongs to its hangar's controller: nothing of it outlives the hangar.
TEST(SpeedUp, ASpeedUpHalvesItsHangarsIntervalUntilTheHangarGoes) {
    HangarGame h({.ads = "reward"});
    OpenOnDay(h, "2026-03-01T10:00:00Z");
    SpeedUpOf(h).speedUpBttnPanel.Get()->Press();
    SpeedUpOf(h).speedUpBttn.Get()->Press();
    h.game.Step(2);
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 0.5f);
    EXPECT_EQ(h.Save().SpeedUp.SpeedUpCurrCount, 4);
    // The handle is taken while the controller lives and must read as empty once the scene change
    // has destroyed it. A raw pointer could not be tested that way.
    sf::Handle<MergeController> hangar(&h.Controller());
    h.game.LoadScene("MergeLogo");
    EXPECT_FALSE(hangar) << "the interval went with its hangar";
}

// The remaining time is saved as seconds, not as an end date. It therefore stands still in the
// arena and while the game is closed, and runs down in the hangar.
TEST(SpeedUp, TheRestOfASpeedUpRunsOnAfterTheArenaAndAfterARestart) {
    // Declared outside the inner block so that the folder outlives the first game and the second
    // one loads the same save.
    sftest::TempDir dir;
    {
        HangarGame h({.dataDir = dir.Path()});
        sftest::SetDiamonds(h.Save(), 100);
        OpenOnDay(h, "2026-03-01T10:00:00Z");
        SpeedUpOf(h).Diamond();
        h.game.StepSeconds(20);
        h.game.LoadScene("beach");  // off to the arena with 40 s left
        EXPECT_NEAR(h.Save().SpeedUp.SecondsLeft, 40.0f, 0.2f);
        h.game.StepSeconds(5);
        h.Open();
        EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 0.5f) << "back in the hangar it runs on";
        EXPECT_EQ(SpeedUpOf(h).timerText.Get()->text.substr(0, 4), "00:3");
        EXPECT_EQ(h.Save().SpeedUp.SpeedUpCurrCount, 4) << "no second speed-up was used";
        h.game.StepSeconds(10);
    }  // quit with about 28 s left
    HangarGame h({.dataDir = dir.Path()});
    // The five seconds in the arena are not counted. 40 s less about 12 s in the hangar leaves 28;
    // with the arena's five it would be about 23, outside the tolerance.
    EXPECT_NEAR(h.Save().SpeedUp.SecondsLeft, 28.0f, 1.0f);
    // Five minutes later by the clock, far beyond the 28 s left, yet the speed-up still goes on.
    OpenOnDay(h, "2026-03-01T10:05:00Z");
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 0.5f);
    h.game.StepSeconds(30);
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 1.0f) << "and ends when its rest is used";
    EXPECT_EQ(h.Save().SpeedUp.SecondsLeft, 0.0f);
}

// Videos and diamonds draw on the same daily count of five, and the stored date, written as year,
// month and day in one number, decides when it is refilled.
TEST(SpeedUp, FiveADayThenNothingUntilALaterDate) {
    HangarGame h({.ads = "reward"});
    sftest::SetDiamonds(h.Save(), 1000);
    h.Save().SpeedUp.DateTime = 1;  // an older save's day of the month: refilled
    h.Save().SpeedUp.SpeedUpCurrCount = 0;
    OpenOnDay(h, "2026-03-01T23:00:00Z");
    auto& s = SpeedUpOf(h);
    EXPECT_EQ(h.Save().SpeedUp.DateTime, 20260301);
    // Turns 0, 2 and 4 use a video and turns 1 and 3 use diamonds, so both ways of paying lower
    // the same count.
    for (int i = 0; i < 5; ++i) {
        if (i % 2) s.Diamond();
        else {
            s.speedUpBttnPanel.Get()->Press();
            s.speedUpBttn.Get()->Press();
            h.game.StepSeconds(2.1);  // the bridge's cool-down between two videos
        }
    }
    EXPECT_EQ(h.Save().SpeedUp.SpeedUpCurrCount, 0);
    EXPECT_FALSE(s.speedUpBttn.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(s.diamondsBttn.Get()->gameObject().ActiveSelf());
    EXPECT_TRUE(s.times.Get()->ActiveSelf());
    const float diamonds = h.Save().DiamondData.TotalDiamond();
    s.Diamond();  // refused: none left today
    s.ShowReward();
    h.game.Step(2);
    // Neither call may charge diamonds or raise the achievement once the count is zero.
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), diamonds);
    EXPECT_EQ(h.Save().TaskData.SpeedUpAchievement, 5);
    auto* clock = h.game.engine().Get<sf::LocalClock>();
    // Two days back gives a different date but an earlier one. A refill on mere difference would
    // let a player gain speed-ups by turning the clock back.
    clock->Advance(-2 * 86400);  // set back: nothing
    h.game.StepSeconds(1.1);
    EXPECT_EQ(h.Save().SpeedUp.SpeedUpCurrCount, 0);
    // Half a minute into the next date is enough: the refill follows the calendar date, not 24
    // hours since the last use. The step of 1.1 s gives the controller time to notice.
    clock->Set("2026-03-02T00:00:30Z");
    h.game.StepSeconds(1.1);
    EXPECT_EQ(h.Save().SpeedUp.SpeedUpCurrCount, 5);
    EXPECT_EQ(s.countSpeedUpText.Get()->text, "x 5");
    EXPECT_TRUE(s.speedUpBttn.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(s.times.Get()->ActiveSelf());
}

// A speed-up started directly with its own length takes nothing from the daily count and does not
// raise the achievement.
TEST(SpeedUp, TheWheelsLongerSpeedUpLeavesLaterOnesAlone) {
    HangarGame h;
    sftest::SetDiamonds(h.Save(), 100);
    OpenOnDay(h, "2026-03-01T10:00:00Z");
    auto& s = SpeedUpOf(h);
    h.game.engine().FindObjectOfType<SpinResult>(true)->speedUp->StartSpeedUp(120);  // as the wheel does
    EXPECT_EQ(h.Save().SpeedUp.SpeedUpCurrCount, 5);
    EXPECT_EQ(h.Save().TaskData.SpeedUpAchievement, 0);
    h.game.StepSeconds(121);
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 1.0f);
    s.Diamond();
    // If the 120 s had been kept as the new standard length, the daily speed-up would still be
    // running after 61 s.
    h.game.StepSeconds(61);
    EXPECT_FLOAT_EQ(h.Controller().payoutInterval, 1.0f) << "a daily speed-up still lasts 60 s";
    EXPECT_EQ(s.TimerSpeedUp, 60);
}

}  // namespace
}  // namespace skyfang
