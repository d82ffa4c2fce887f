// The survival button in the real hangar and a real survival run.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/SurvivalRun.hpp"
#include "game/results/WinLosePanel.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/hangar/HangarFixture.hpp"
#include "game/results/SurvivalMode.hpp"

namespace skyfang {
namespace {

// Checks the way into survival mode and the way a run ends. The button tests write the saved level
// first, load the hangar, press and step, then read the active build index to see which scene won.
// The run test starts directly in the survival scene on autoplay and waits until the run says it
// is over. It then compares the report, the stored bests and the lose panel with that same run
// object.
struct SurvivalButton : testing::TestWithParam<int> {};

TEST_P(SurvivalButton, BelowItsRankAPressAsksForTheNoteAndAtItLoadsTheSurvivalScene) {
    const int level = GetParam();
    sftest::HangarGame h;
    h.Save().Star.CurrentLevel = level;
    h.Open();
    auto* mode = h.game.engine().FindObjectOfType<SurvivalMode>();
    ASSERT_NE(mode, nullptr);
    // The threshold comes from the scene's own component, so the expected branch follows it. With
    // a threshold of 3, level 2 is locked and level 3 is open.
    const bool open = level >= mode->minRankLevel;
    int reach = 0;
    mode->ReachGold.Subscribe(*mode, [&](InfoKind k) { reach += k == InfoKind::Reach ? 1 : 0; });
    EXPECT_EQ(mode->reachText.Get()->gameObject().ActiveSelf(), !open) << "the reach note under a locked button";
    // A level gained now does not change the press chosen at start.
    h.Save().Star.CurrentLevel = open ? 0 : 99;
    // The save now contradicts the state at start: an open button is pressed with level 0, a
    // locked one with 99. A press that read the level again would fail both expectations below.
    mode->survivalModeButton.Get()->Press();
    h.game.Step(2);
    EXPECT_EQ(reach, open ? 0 : 1);
    EXPECT_EQ(h.game.engine().scenes().ActiveBuildIndex(), open ? SceneOrder::Survival : SceneOrder::Merge);
}

INSTANTIATE_TEST_SUITE_P(Levels, SurvivalButton, testing::Values(0, 2, 3, 8));

TEST(SurvivalButtonScene, ABuildIndexThatIsNoSurvivalSceneHidesTheButton) {
    sftest::HangarGame h;
    h.Save().Star.CurrentLevel = 8;
    h.game.LoadScene("Merge");
    auto* mode = h.game.engine().FindObjectOfType<SurvivalMode>();
    ASSERT_NE(mode, nullptr);
    // The index is replaced before any time is stepped, because the button is looked at only after
    // the 2.3 seconds.
    mode->sceneSurvivalMode = SceneOrder::Consent;  // the design's default 0
    h.game.StepSeconds(2.3);
    EXPECT_FALSE(mode->survivalModeButton.Get()->gameObject().ActiveSelf());
    // The component is called directly, since a hidden button gives the player nothing to press;
    // the scene must still stay the same.
    mode->Press();
    h.game.Step(2);
    EXPECT_EQ(h.game.engine().scenes().ActiveBuildIndex(), SceneOrder::Merge);
}

TEST(SurvivalRunTest, EndsOnlyWhenThePlayerIsEatenWithTheTimeSurvivedAndTheBestKept) {
    sftest::HeadlessGame game({.seed = 2, .autoplay = true});
    game.LoadScene(SceneOrder::Survival);
    auto& engine = game.engine();
    auto* run = engine.FindObjectOfType<SurvivalRun>(true);
    auto* clock = engine.FindObjectOfType<TimerManager>(true);
    auto* report = engine.FindObjectOfType<MatchReport>(true);
    ASSERT_TRUE(run && clock && report);
    int lines = 0;
    report->Reported.Subscribe(*report, [&](const std::string&) { ++lines; });
    // The limit turns a run that never ends into a failure instead of an endless loop.
    ASSERT_TRUE(game.StepUntil([&] { return run->Over(); }, 290));
    EXPECT_GT(run->Wave(), 3) << "waves kept coming";
    EXPECT_EQ(engine.FindObjectOfType<GameManager>(true)->State(), GameState::Lose);
    EXPECT_TRUE(engine.FindObjectOfType<Player>(true)->Eaten());
    EXPECT_FLOAT_EQ(clock->CurrentTime(), static_cast<float>(clock->lengthSession)) << "no match clock ran";
    EXPECT_GT(run->Seconds(), 60) << "longer than a match";
    EXPECT_NE(report->Line().find("\"mode\":\"survival\""), std::string::npos) << report->Line();
    EXPECT_NE(report->Line().find("\"ended\":\"player_eaten\""), std::string::npos);
    // Equality needs a start without a higher stored best: a kept best of 500 seconds would not
    // match a run of 100.
    EXPECT_FLOAT_EQ(SurvivalRun::BestSeconds(engine), static_cast<float>(run->Seconds()));
    EXPECT_EQ(SurvivalRun::BestScore(engine), run->Score());
    // The extra time after the end gives a repeated report the chance to show up in the counter.
    game.StepSeconds(2);
    EXPECT_EQ(lines, 1);
    // The result names the time the run lasted.
    auto* lose = engine.FindObjectOfType<WinLosePanel>(true);
    ASSERT_TRUE(lose && lose->survivalTimeText.Get());
    ASSERT_TRUE(game.StepUntil([&] { return lose->survivalTimeText.Get()->gameObject().ActiveSelf(); }, 10));
    EXPECT_EQ(lose->survivalTimeText.Get()->text, "Survived " + TimerManager::Format(static_cast<float>(run->Seconds())));
}

}  // namespace
}  // namespace skyfang
