/*
 * Exercises the headless test harness: loading scenes by index and by name, stepping game time,
 * injecting pointer input, and quitting when the harness is destroyed. The second test runs two
 * harnesses in turn on one data folder, to show that the first one's quit stores what the next one
 * reads.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "support/HeadlessGame.hpp"

namespace {

// Counts into an int owned by the test, because the component is gone with its harness by the time
// the count is read. The int must outlive the harness.
struct Counter : sf::Component {
    int* quits;
    explicit Counter(int* q) : quits(q) {}
    void OnQuit() override { ++*quits; }
};

TEST(HeadlessGame, LoadsScenesStepsTimeAndInjectsInput) {
    sftest::HeadlessGame game;
    game.LoadScene(skyfang::SceneOrder::Merge);
    EXPECT_EQ(game.engine().scenes().ActiveBuildIndex(), skyfang::SceneOrder::Merge);
    game.LoadScene("consent");
    EXPECT_EQ(game.engine().scenes().ActiveBuildIndex(), skyfang::SceneOrder::Consent);
    EXPECT_THROW(game.LoadScene("nowhere"), std::invalid_argument);
    double before = game.engine().time().time;
    game.StepSeconds(1.0);
    EXPECT_NEAR(game.engine().time().time - before, 1.0, 1e-4);
    game.PointerDown({10, 10});
    game.Step();
    EXPECT_TRUE(game.input().PrimaryHeld());
    game.PointerUp({10, 10});
    game.Step();
    EXPECT_FALSE(game.input().PrimaryHeld());
    EXPECT_TRUE(game.StepUntil([&] { return game.engine().time().frameCount >= 200; }, 5));
}

TEST(HeadlessGame, QuitsLikeThePlayerAndKeepsItsFilesForTheNextRun) {
    sftest::TempDir dir;
    int quits = 0;
    {
        // Leaving this scope destroys the harness, which brings on OnQuit and the writing of the
        // prefs, so both are done before the second harness opens the folder.
        sftest::HeadlessGame game({.seed = 5, .dataDir = dir.Path()});
        EXPECT_EQ(game.options().seed, 5u);
        EXPECT_TRUE(game.options().headless);
        game.LoadScene(skyfang::SceneOrder::Consent);
        game.Scene().CreateObject("counter").AddComponent<Counter>(&quits);
        game.engine().prefs().SetString("Name", "Pilot");
        game.Step(3);
    }
    EXPECT_EQ(quits, 1);
    bool prepared = false;
    sftest::HeadlessGame again({.dataDir = dir.Path(), .prepare = [&](const std::filesystem::path& d) {
                                    prepared = std::filesystem::exists(d / "prefs.json");
                                }});
    EXPECT_TRUE(prepared);
    EXPECT_EQ(again.engine().prefs().GetString("Name"), "Pilot");
}

}  // namespace
