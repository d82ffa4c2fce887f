// Daily tasks and achievements in the real hangar, with the calendar clock set by the
// test: claims, badges, the daily reset on a later day (and none for a clock set back),
// and the notification line across a language change.
#include <gtest/gtest.h>

#include "engine/i18n/Localization.hpp"
#include "engine/platform/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/TaskInfo.hpp"
#include "game/rewards/Tasks.hpp"
#include "RewardsFixture.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

// The lambda holds its own copy of `now`, since the setup is returned and the lambda runs after
// this function has ended.
sftest::GameSetup At(const std::string& now, const std::filesystem::path& dir = {}) {
    sftest::GameSetup s;
    s.dataDir = dir;
    s.adjust = [now](Options& o) { o.now = now; };
    return s;
}

Tasks& TasksOf(sftest::HangarGame& h) { return *h.game.engine().FindObjectOfType<Tasks>(); }

// Looks the row up by its description key and not by position, because a waiting row moves to the
// front of its list. Handles that resolve to null are skipped. The result is null when no row
// matches, and callers that use it without a check rely on the key being there.
TaskInfo* Row(Tasks& t, bool daily, const std::string& descKey) {
    for (auto& r : daily ? t.Daily() : t.Achievements())
        if (r.Get() && r.Get()->DescTermKey == descKey) return r.Get();
    return nullptr;
}

TEST(TasksWindow, AWaitingRowPaysOnceForTwoPressesAndItsBadgesGoOut) {
    sftest::HangarGame h(At("2026-03-01T10:00"));
    // Set before Open so that the rows are built from this count and the task is already waiting.
    h.Save().TaskData.MergeAchievement = 12;  // "Merge 10 dragons": 20 diamonds
    const float diamonds = h.Save().DiamondData.TotalDiamond();
    h.Open();
    auto& tasks = TasksOf(h);
    auto* row = Row(tasks, false, "Achievement description1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ClaimState(), TaskInfo::State::Waiting);
    // Twelve merges against a goal of ten: the shown count stops at the goal.
    EXPECT_EQ(row->Progress(), "10/10");
    EXPECT_TRUE(tasks.attention.Get()->ActiveSelf());
    tasks.openWindow.Get()->Press();
    h.game.Step();
    ASSERT_TRUE(tasks.window.Get()->IsOpen());
    EXPECT_EQ(tasks.Achievements().front().Get(), row) << "a waiting row comes first";
    // Both presses land before the next Step, so the second one meets a row claimed moments
    // earlier in the same frame. The balance below may rise by 20 once, not by 40.
    row->shadow.Get()->Press();
    row->shadow.Get()->Press();
    h.game.Step();
    EXPECT_FLOAT_EQ(h.Save().DiamondData.TotalDiamond(), diamonds + 20);
    EXPECT_EQ(row->ClaimState(), TaskInfo::State::Claimed);
    EXPECT_TRUE(row->done.Get()->ActiveSelf());
    EXPECT_FALSE(row->shadow.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(tasks.taskWindows[1].Attention.Get()->ActiveSelf());
    EXPECT_FALSE(tasks.attention.Get()->ActiveSelf());
    auto events = sftest::AnalyticsEvents(h.game, "achivements");
    // Two presses leave one event, so the refused press reports nothing either.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["achievement"], 1) << "the claims made so far";
}

// Three runs share one directory, each with its own date. The inner scopes matter: a game has to
// be destroyed, and its save and preferences with it, before the next one loads the same files.
TEST(TasksWindow, ANewDayClearsYesterdaysDailyClaimsBeforeTheRowsAreBuiltAndAClockSetBackResetsNothing) {
    sftest::TempDir dir;
    int coins = 0;
    {
        sftest::HangarGame h(At("2026-03-01T10:00", dir.Path()));
        h.Save().TaskData.MergeDaily = 10;  // "Merge 10 dragons today": 100 x 1.5 x (TotalIndexSkin + 1)
        h.Save().TaskData.MergeAchievement = 10;
        h.Save().SkinsData.TotalIndexSkin = 3;
        h.Open();
        auto& tasks = TasksOf(h);
        auto* daily = Row(tasks, true, "Daily task description1");
        ASSERT_NE(daily, nullptr);
        // With TotalIndexSkin at 3 the reward is 100 x 1.5 x (3 + 1) = 600.
        EXPECT_EQ(daily->rewardText.Get()->text, "+600");
        tasks.openWindow.Get()->Press();
        Row(tasks, false, "Achievement description1")->shadow.Get()->Press();
        tasks.taskWindows[0].ActiveWindow.Get()->Press();  // the daily tab
        daily->shadow.Get()->Press();
        coins = static_cast<int>(h.Save().CoinsData.TotalCoins());
        EXPECT_EQ(coins, 600);
        // The day is kept as one number made of year, month and day, so a later day is a larger
        // number: 20260302 is above 20260301, while 20260228 is below it and resets nothing.
        EXPECT_EQ(h.Save().TaskData.LastDate, 20260301);
    }
    {  // The clock set back a day: nothing is reset, the claim stays.
        sftest::HangarGame h(At("2026-02-28T10:00", dir.Path()));
        h.Open();
        EXPECT_EQ(h.Save().TaskData.MergeDaily, 10);
        EXPECT_EQ(Row(TasksOf(h), true, "Daily task description1")->ClaimState(), TaskInfo::State::Claimed);
    }
    sftest::HangarGame h(At("2026-03-02T09:00", dir.Path()));
    h.Open();
    auto& tasks = TasksOf(h);
    EXPECT_EQ(h.Save().TaskData.MergeDaily, 0);
    EXPECT_EQ(h.Save().TaskData.PlayDaily, 0);
    EXPECT_EQ(h.Save().TaskData.WatchAdsDaily, 0);
    EXPECT_EQ(h.Save().TaskData.LastDate, 20260302);
    auto* daily = Row(tasks, true, "Daily task description1");
    EXPECT_EQ(daily->ClaimState(), TaskInfo::State::Open);
    EXPECT_FALSE(daily->done.Get()->ActiveSelf()) << "yesterday's claim does not show";
    EXPECT_EQ(daily->Progress(), "0/10");
    // The reset covers the daily rows alone; an achievement claimed on the first day stays
    // claimed.
    EXPECT_EQ(Row(tasks, false, "Achievement description1")->ClaimState(), TaskInfo::State::Claimed);
    // Claimable again once reached today; the old claim key is gone, so it pays.
    h.Save().TaskData.MergeDaily = 10;
    tasks.openWindow.Get()->Press();
    tasks.taskWindows[0].ActiveWindow.Get()->Press();
    daily->shadow.Get()->Press();
    // TotalIndexSkin came back from the save as 3, so the second day's reward is 600 again, on top
    // of the first.
    EXPECT_EQ(static_cast<int>(h.Save().CoinsData.TotalCoins()), coins + 600);
}

TEST(TasksWindow, TheNotificationLineNamesTheNextAchievementInTheCurrentLanguage) {
    sftest::HangarGame h(At("2026-03-01T10:00"));
    h.Save().TaskData.MergeAchievement = 4;
    h.Open();
    auto& tasks = TasksOf(h);
    auto* loc = h.game.engine().Get<sf::Localization>();
    ASSERT_TRUE(loc->SetLanguage("en"));
    // No Step comes between the language change and the check, so the line has to be rewritten by
    // the change itself.
    EXPECT_EQ(tasks.notificationText.Get()->text, loc->GetTerm("Achievement description1") + " 4/10");
    ASSERT_TRUE(loc->SetLanguage("ru"));
    EXPECT_EQ(tasks.notificationText.Get()->text, loc->GetTerm("Achievement description1") + " 4/10");
    // Were the two terms equal, the check above would pass even on a line that had kept its old
    // language.
    EXPECT_NE(loc->GetTerm("Achievement description1"), loc->GetTermIn("Achievement description1", 0));
    // A merge counts at once on the line, with the window never opened.
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Controller().CreateSkin(0, h.Save().CellData.Cells[0]);
    h.Controller().CreateSkin(0, h.Save().CellData.Cells[1]);
    h.game.Step();
    // Two dragons of the same level are dragged together, which makes one merge: the count goes
    // from 4 to 5. The steps that follow give the drop time to finish.
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.8);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 5);
    EXPECT_EQ(tasks.notificationText.Get()->text, loc->GetTerm("Achievement description1") + " 5/10");
}

// The cases fit a floor of six percent of the goal for progress above zero: 1 of 100 shows as 6
// and 45 of 1000 as 60. Beyond the floor the true count is used, as with 61 of 1000, or 1 of 10
// where the floor is only 0.6. Zero progress stays an empty bar.
TEST(TaskRows, TheBarKeepsALongGoalVisibleAndTheTextTrue) {
    struct Case {
        int shown, target;
        float bar;
    } cases[] = {{0, 100, 0}, {1, 100, 6}, {1, 10, 1}, {2, 30, 2}, {45, 1000, 60}, {61, 1000, 61}, {12, 200, 12}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(TaskInfo::BarValue(c.shown, c.target), c.bar) << c.shown << "/" << c.target;
}

}  // namespace
}  // namespace skyfang
