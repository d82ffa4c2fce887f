// The interstitial window's pacing on the persistent "Ads" object, in the real hangar
// and arena: 120 s to the first window, then one every 60 s after the last one closed,
// and a delivered rewarded video restarting the count.
#include <gtest/gtest.h>

#include "game/arena/GameManager.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/hangar/HangarFixture.hpp"
#include "game/results/InterstitialController.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {
namespace {

// Checks when the interstitial window may appear by stepping game time and counting the windows
// shown. The controller lives outside the scenes, so its timer runs on through scene loads. Until
// the first window has been shown the wait is 120 s, after that 60 s, and a saved flag tells the
// two apart. In the hangar the timer opens the window by itself, while in an arena a due window
// waits for the match result.
InterstitialController& Pacing(sf::Engine& engine) {
    auto* c = engine.FindObjectOfType<InterstitialController>(true);
    EXPECT_NE(c, nullptr);
    return *c;
}

// The window reference can be empty, which counts as not up.
bool WindowUp(sf::Engine& engine) {
    auto* w = Pacing(engine).window.Get();
    return w && w->ActiveInHierarchy();
}

TEST(InterstitialPacing, HangarWindowAt120SecondsThenEverySixtyAfterTheLastClosed) {
    sftest::HangarGame h;
    h.Open();
    auto& engine = h.game.engine();
    EXPECT_FALSE(WindowUp(engine));
    EXPECT_FALSE(h.Save().InterstitialData.Initialization);
    ASSERT_TRUE(h.game.StepUntil([&] { return WindowUp(engine); }, 130));
    EXPECT_NEAR(engine.time().time, 120, 0.05) << "counted from the app's start";
    EXPECT_TRUE(h.Save().InterstitialData.Initialization);
    // The window closes after one second: still there at 0.9 s, gone at 1.1 s.
    h.game.StepSeconds(0.9);
    EXPECT_TRUE(WindowUp(engine)) << "up for one second";
    h.game.StepSeconds(0.2);
    EXPECT_FALSE(WindowUp(engine));
    // Read up to about 0.1 s after the real closing, which the tolerance of 0.3 s below allows
    // for.
    const double closed = engine.time().time;
    ASSERT_TRUE(h.game.StepUntil([&] { return WindowUp(engine); }, 70));
    EXPECT_NEAR(engine.time().time - closed, 60, 0.3);
    EXPECT_EQ(Pacing(engine).Shown(), 2);
}

TEST(InterstitialPacing, ADeliveredVideoRestartsTheCountAndNoOtherRewardIsRaised) {
    sftest::HangarGame h({.ads = "reward"});
    h.Open();
    auto& engine = h.game.engine();
    h.game.StepSeconds(100);
    int paid = 0;
    KVSDKManager::Instance()->ShowReward("1", [&] { ++paid; });
    h.game.Step(3);
    const double watched = engine.time().time;
    ASSERT_EQ(paid, 1);
    EXPECT_LT(Pacing(engine).CurrentTimer(), 1);
    h.game.StepSeconds(30);
    EXPECT_EQ(Pacing(engine).Shown(), 0) << "130 s in, but only 30 s since the video";
    ASSERT_TRUE(h.game.StepUntil([&] { return WindowUp(engine); }, 100));
    // The video resets the timer but does not count as a first window, so the full 120 s apply
    // again and not 60.
    EXPECT_NEAR(engine.time().time - watched, 120, 0.1);
}

TEST(InterstitialPacing, AMatchEndingAfterTheFirst120SecondsShowsTheWindowAtItsResult) {
    sftest::HeadlessGame game({.ads = "reward"});
    game.StepSeconds(112);  // counted before any scene, as at start-up
    game.LoadScene(SceneOrder::Beach);
    auto& engine = game.engine();
    auto* manager = engine.FindObjectOfType<GameManager>(true);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return IsRunning(manager->State()); }, 20));
    // Past 120 s, while the player (who never steers here) is still too young to be anyone's prey.
    ASSERT_TRUE(game.StepUntil([&] { return engine.time().time > 121; }, 20));
    EXPECT_EQ(Pacing(engine).Shown(), 0) << "the timer alone shows nothing in an arena";
    ASSERT_TRUE(IsRunning(manager->State()));
    manager->LoseState();
    EXPECT_EQ(Pacing(engine).Shown(), 1);
    EXPECT_TRUE(DataSaver::Instance(engine)->Saver.InterstitialData.Initialization);
}

TEST(InterstitialPacing, TwoResultsFortySecondsApartShowAtMostOneWindow) {
    sftest::HeadlessGame game;
    auto& engine = game.engine();
    // With the flag set, the first window is already due after 60 s instead of 120.
    DataSaver::Instance(engine)->Saver.InterstitialData.Initialization = true;
    auto& pacing = Pacing(engine);
    game.StepSeconds(61);  // no scene up: the count runs, nothing is due anywhere
    EXPECT_EQ(pacing.Shown(), 0);
    // The results are reported straight to the controller, so no arena is needed.
    pacing.SetButtons(GameState::Win);
    EXPECT_EQ(pacing.Shown(), 1);
    game.StepSeconds(40);
    pacing.SetButtons(GameState::Lose);
    EXPECT_EQ(pacing.Shown(), 1) << "40 s after the last window";
    pacing.SetButtons(GameState::Game);
    // 40 + 21.1 = 61.1 s since the window opened. Less the second it was up, that is 60.1 s since
    // it closed, just enough.
    game.StepSeconds(21.1);  // 60 s after the window closed (it stays up 1 s)
    pacing.SetButtons(GameState::Lose);
    EXPECT_EQ(pacing.Shown(), 2);
}

}  // namespace
}  // namespace skyfang
