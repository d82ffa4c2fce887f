/*
 * Ends matches in the beach arena and checks what the result screens pay, show, save and log. The
 * Results fixture prepares the save and the coin table, loads the scene and keeps its GameManager;
 * a call to WinState or LoseState then ends the match. The tests read the outcome from the save,
 * the panel's labels, the toast and the analytics file. The Stars fixture adds a small rank table
 * and raises the event that opens the star panel. Pointers into a scene must be looked up again
 * after the scene is loaded anew.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/LeaderboardView.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/config/StarSettings.hpp"
#include "game/results/StarController.hpp"
#include "game/results/WinLosePanel.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using namespace skyfang;

// A real arena scene of the whole game; the coin and star tables are the ones a case
// needs (the loaded assets are shared read-only records, changed here on purpose).
struct Results : testing::Test {
    sftest::HeadlessGame game{{.ads = "reward"}};
    GameManager* manager = nullptr;

    Data& Save() { return DataSaver::Instance(game.engine())->Saver; }
    template <class T>
    T& Table(const char* resource) {
        // The cast writes into the very record that the game loads by the same name, so the panels
        // see the changed numbers. Change them before the match result that is meant to use them.
        return const_cast<T&>(game.engine().resources().Load<T>(resource));
    }
    // The dragon at index 0 is chosen, so row 0 of the coin table is the one that pays. Its
    // default of 12.7 also shows that pay is cut to whole coins. The save is filled before the
    // scene loads. If the manager is missing, the ASSERT leaves this helper but not the calling
    // test.
    void Enter(bool firstMatch, float dragonCoins = 12.7f) {
        auto& coins = Table<CoinsTable>(CoinsTable::Resource);
        coins.CoinsData.at(0).Coins = dragonCoins;
        Save().SkinsData.IndexSkin = 0;
        Save().IsFirstGameStart = firstMatch;
        game.LoadScene(SceneOrder::Beach);
        game.Step(2);
        manager = game.engine().FindObjectOfType<GameManager>(true);
        ASSERT_NE(manager, nullptr);
    }
    // There is one panel for winning and one for losing, told apart by their gameState. Null means
    // that no panel has the wanted state.
    WinLosePanel* PanelOf(GameState s) {
        for (auto* p : game.engine().FindObjectsOfType<WinLosePanel>(true))
            if (p->gameState == s) return p;
        return nullptr;
    }
    // Sends the waiting events first, since they would otherwise not be in the file yet. The file
    // holds one JSON object a line and is read from its start on each call, so the result covers
    // the whole game so far, not just what happened since the last call.
    std::vector<nlohmann::json> Events(const std::string& name) {
        game.engine().Get<sf::Analytics>()->SendEventsImmediately();
        std::vector<nlohmann::json> out;
        std::ifstream in(game.DataDir() / sf::Analytics::FileName);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["event"] == name) out.push_back(j["params"]);
        }
        return out;
    }
    const std::string* Toast() { return game.engine().Get<sf::Toast>()->Current(); }
};

// The win pays 12 at once and the video adds 24, for 36 in total. Neither the second press nor the
// late event from the ad service may add another 24.
TEST_F(Results, AWinPaysTheDragonsCoinsAndTheVideoTriplesThemOnce) {
    Enter(false);
    const float before = Save().CoinsData.TotalCoins();
    manager->WinState();
    WinLosePanel* win = PanelOf(GameState::Win);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->PaidCoins(), 12);
    EXPECT_FLOAT_EQ(Save().CoinsData.TotalCoins(), before + 12);
    EXPECT_EQ(win->coinsText->text, "+ 12");
    EXPECT_EQ(Save().CoinsData.Level, 1);

    win->moneyPanel->SetActive(true);  // as closing the star panel does
    win->rewardBttn->Press();
    win->rewardBttn->Press();  // before the video returns: no second request
    game.Step(3);
    EXPECT_EQ(win->coinsTextX->text, "+36");
    EXPECT_FLOAT_EQ(Save().CoinsData.TotalCoins(), before + 36);
    EXPECT_TRUE(win->rewardPanel->ActiveSelf());
    win->Receive(true);  // the ad service's event after the callback pays nothing more
    EXPECT_FLOAT_EQ(Save().CoinsData.TotalCoins(), before + 36);
    EXPECT_EQ(Save().TaskData.WatchAdsDaily, 1);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(*Toast(), "龙币奖励*3");

    auto finish = Events("level_finish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0]["result"], "win");
    // A win is logged with the full session length, whatever time the match has really run; the
    // loss further down logs the time on the clock.
    EXPECT_EQ(finish[0]["time"], game.engine().FindObjectOfType<TimerManager>(true)->lengthSession);
    EXPECT_EQ(finish[0]["level_name"], "beach");
    EXPECT_EQ(Events("level_start").size(), 1u);
    EXPECT_EQ(Save().FirstStart, 0);
    // The pay and the video's extra, each under its own source.
    auto pay = Events("wallet");
    // Exactly two entries also proves that the repeated press and the repeated event wrote nothing
    // to the wallet log.
    ASSERT_EQ(pay.size(), 2u);
    EXPECT_EQ(pay[0]["source"], "match_pay");
    EXPECT_EQ(pay[0]["amount"], 12);
    EXPECT_EQ(pay[1]["source"], "match_video");
    EXPECT_EQ(pay[1]["amount"], 24);
    EXPECT_EQ(pay[1]["balance"], before + 36);
}

// Three times nothing is nothing: the label and the balance stay as they were, though the video
// was watched and its toast appears.
TEST_F(Results, ALaterLossPaysNothingAndItsVideoOnlyShowsTheToast) {
    Enter(false);
    const float before = Save().CoinsData.TotalCoins();
    // The fraction checks that the logged time is cut and not rounded: 37.8 is expected as 37
    // below.
    game.engine().FindObjectOfType<TimerManager>(true)->SetCurrentTime(37.8f);
    manager->LoseState();
    WinLosePanel* lose = PanelOf(GameState::Lose);
    EXPECT_EQ(lose->PaidCoins(), 0);
    EXPECT_EQ(lose->coinsText->text, "+ 0");
    const std::string labelBefore = lose->coinsTextX->text;
    lose->moneyPanel->SetActive(true);
    lose->rewardBttn->Press();
    game.Step(3);
    EXPECT_EQ(lose->coinsTextX->text, labelBefore);
    EXPECT_FLOAT_EQ(Save().CoinsData.TotalCoins(), before);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(*Toast(), "龙币奖励*3");
    auto finish = Events("level_finish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0]["time"], 37);
    EXPECT_EQ(finish[0]["result"], "lose");
}

TEST_F(Results, TheFirstMatchEverPaysTheWinRewardEvenWhenLost) {
    Enter(true);
    const float before = Save().CoinsData.TotalCoins();
    manager->LoseState();
    EXPECT_EQ(PanelOf(GameState::Lose)->PaidCoins(), 12);
    EXPECT_FLOAT_EQ(Save().CoinsData.TotalCoins(), before + 12);
    // The pay is that of a win, but the level that a real win raises to 1 stays at 0.
    EXPECT_EQ(Save().CoinsData.Level, 0);
}

TEST_F(Results, TheEmojiRowShowsAfterTheDelayAndTheWayBackLeadsToTheHangar) {
    Enter(false);
    manager->WinState();
    WinLosePanel* win = PanelOf(GameState::Win);
    auto* row = win->smilePanel.front().Get();
    EXPECT_FALSE(row->ActiveSelf());
    // The extra tenth of a second puts the check clearly behind the delay instead of on its last
    // frame.
    game.StepSeconds(win->duration + 0.1);
    EXPECT_TRUE(row->ActiveSelf());
    win->moneyPanel->SetActive(true);
    win->noThksBttn->Press();
    EXPECT_FALSE(row->ActiveSelf());
    // The scene change may take some frames, so the test waits up to 3 s for the hangar.
    EXPECT_TRUE(game.StepUntil([&] { return game.engine().scenes().ActiveBuildIndex() == SceneOrder::Merge; }, 3));
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x = 0 with
// width 10 and one starting at x = 10 give 10 < 10, which is false.
bool Overlap(const sf::Rect& a, const sf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The faces pop up over the final board's time on screen: beside it, never over its
// rows, its Continue button, the clock or the kill counter.
TEST_F(Results, TheFaceRowCoversNothingOfTheFinalBoard) {
    Enter(false);
    auto* view = game.engine().FindObjectOfType<LeaderboardView>(true);
    ASSERT_TRUE(view && view->continueBttn && view->cellParent);
    // The match is not ended here. The rows are switched on by hand, so their places are measured
    // without waiting for the delay or for the board.
    for (GameState end : {GameState::Win, GameState::Lose}) {
        WinLosePanel* panel = PanelOf(end);
        auto* row = panel->smilePanel.front().Get();
        row->SetActive(true);
        std::vector<sf::Rect> taken{view->continueBttn->gameObject().GetComponent<sf::RectTransform>()->ScreenRect(),
                                    view->cellParent->GetComponent<sf::RectTransform>()->ScreenRect()};
        // These two are looked up by object name and left out if they are absent, unlike the
        // button and the rows, which the test insists on.
        for (const char* name : {"TimerBack", "PlayerKills"})
            if (auto* t = game.Scene().Find(name))
                if (auto* r = t->GetComponent<sf::RectTransform>()) taken.push_back(r->ScreenRect());
        const sf::Vec2 screen = game.engine().Get<sf::Graphics>()->ScreenSize();
        for (auto* face : row->GetComponentsInChildren<sf::Image>(true)) {
            const sf::Rect f = face->gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
            // A face must also lie wholly on the screen, or moving it off the edge would pass the
            // overlap check.
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= screen.x && f.y + f.h <= screen.y) << face->gameObject().name;
            for (const sf::Rect& t : taken)
                EXPECT_FALSE(Overlap(f, t)) << face->gameObject().name << " covers " << t.x << "," << t.y << " " << t.w
                                            << "x" << t.h;
        }
        // Switched off again so that the two panels' rows are not up together.
        row->SetActive(false);
    }
}

// Adds a rank table with small numbers to the arena of Results, so that one win, worth 3 stars,
// can cross a threshold. The counter ranks follows the rank event, not the levels gained.
struct Stars : Results {
    StarController* stars = nullptr;
    int ranks = 0;
    // Hides the Enter of the base and calls it once the star table and the save are filled. The
    // entry at a level's own index is the threshold it is working towards: at level 2 that is 10,
    // at level 3 it is 30.
    void Enter(int level, int current, bool firstMatch = false) {
        auto& table = Table<StarSettings>(StarSettings::Resource);
        table.RankCount = {0, 0, 10, 30};
        table.StarWin = 3;
        table.StarLose = 0;
        Save().Star.CurrentLevel = level;
        Save().Star.CurrentStar = current;
        Results::Enter(firstMatch);
        stars = game.engine().FindObjectOfType<StarController>(true);
        ASSERT_NE(stars, nullptr);
        // Subscribes to the controller of this scene. After a new load the counter no longer
        // follows the controller in use unless it is subscribed again.
        stars->OnUpdRank.Subscribe(*stars, [this] { ++ranks; });
    }
    // Ends the match and then raises the leaderboard's event by hand, so the star panel opens
    // without going through the final board. Any state other than Win is treated as a loss.
    void Show(GameState s) {
        if (s == GameState::Win) manager->WinState();
        else manager->LoseState();
        game.engine().FindObjectOfType<Leaderboard>(true)->ShowStarPanel.Raise(s);
    }
    // Lists the levels from the log in the order they were written, one entry per level gained.
    std::vector<int> RankUps() {
        std::vector<int> out;
        for (auto& p : Events("rank_up")) out.push_back(p["level"]);
        return out;
    }
};

// Three stars take a fresh save to level 2, where the next threshold is 10, so the bar ends at 3 /
// 10 = 0.3. Two levels are logged, yet the rank event is raised once for the whole result.
TEST_F(Stars, AFirstWinOnAFreshSaveRisesTwice) {
    Enter(0, 0);
    Show(GameState::Win);
    EXPECT_EQ(stars->count->text, "+3");
    EXPECT_EQ(stars->totalCountText->text, "0");
    // Four seconds let the count and the bar finish their movement before the final values are
    // read.
    game.StepSeconds(4);
    EXPECT_EQ(Save().Star.CurrentStar, 3);
    EXPECT_EQ(Save().Star.CurrentLevel, 2);
    EXPECT_EQ(Save().TaskData.RankAchievement, 3);
    EXPECT_EQ(RankUps(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ranks, 1);
    EXPECT_EQ(stars->levelCountText->text, "10");
    EXPECT_EQ(stars->totalCountText->text, "3");
    EXPECT_NEAR(stars->bar->fillAmount, 0.3f, 1e-4);
}

// The panel opens on the labels the result leads to, not on an empty "0".
TEST_F(Stars, TheLabelsAreFilledWhenThePanelOpens) {
    // No frame is stepped between opening the panel and the checks, so the labels have to be
    // filled by the opening itself.
    Enter(0, 0);
    Show(GameState::Win);
    EXPECT_TRUE(stars->starPanel->ActiveSelf());
    EXPECT_EQ(stars->levelCountText->text, "10");
    EXPECT_EQ(stars->count->text, "+3");
}

// A level whose own threshold lies above the stars held (a fresh save on 0, 6, 20):
// the bar fills, empties, and stays empty; it never bounces back up.
TEST_F(Stars, TheBarNeverBouncesBackAfterEmptying) {
    Enter(0, 0);
    // Replaces the small table after Enter but before the result, which is when the thresholds
    // matter for this case.
    Table<StarSettings>(StarSettings::Resource).RankCount = {0, 6, 20, 45};
    Show(GameState::Win);
    // The lowest value starts at 2, above a full bar, so the first frame of the fall passes and
    // sets the real limit.
    float peak = 0, low = 2;
    bool fell = false;
    for (int i = 0; i < 4 * 60; ++i) {
        game.Step();
        const float f = stars->bar->fillAmount;
        peak = std::max(peak, f);
        // The fall starts to count once the bar has been full. From then on a frame may not rise
        // above the lowest one so far, apart from a tiny rounding margin.
        if (peak >= 1 && f < peak) fell = true;
        if (fell) {
            EXPECT_LE(f, low + 1e-6f) << "frame " << i;
            low = std::min(low, f);
        }
    }
    // Without this the test would pass on a bar that never filled, because the check in the loop
    // would not have run.
    EXPECT_TRUE(fell);
    EXPECT_EQ(stars->bar->fillAmount, 0.0f);
}

// The table as shipped: a fresh save's first result counts on a rank it has reached.
struct ShippedStars : Results {};

// Uses the plain Results fixture so that the star table keeps its own numbers. Thresholds must not
// fall from one rank to the next, or a level could ask for fewer stars than the one before it.
TEST_F(ShippedStars, AFreshSavesFirstResultShowsProgressOnTheShippedTable) {
    const auto& table = game.engine().resources().Load<StarSettings>(StarSettings::Resource);
    for (size_t i = 1; i < table.RankCount.size(); ++i) EXPECT_GE(table.RankCount[i], table.RankCount[i - 1]);
    Enter(false);
    manager->WinState();
    auto* stars = game.engine().FindObjectOfType<StarController>(true);
    game.engine().FindObjectOfType<Leaderboard>(true)->ShowStarPanel.Raise(GameState::Win);
    game.StepSeconds(4);
    const int level = Save().Star.CurrentLevel;
    // Must hold before the table is read: at level 0 the index level - 1 would become a huge
    // size_t.
    ASSERT_GE(level, 1);
    EXPECT_GE(Save().Star.CurrentStar, table.RankCount[static_cast<size_t>(level - 1)]) << "a rank it has reached";
    EXPECT_GT(stars->bar->fillAmount, 0.0f);
    EXPECT_EQ(stars->levelCountText->text, std::to_string(table.RankCount[static_cast<size_t>(level)]));
}

// 9 + 3 = 12 stars pass the threshold of 10. The bar then shows the way from 10 to 30, (12 - 10) /
// (30 - 10) = 0.1, and not 12 out of 30.
TEST_F(Stars, CrossingAThresholdRisesOneLevelAndRefillsTheBar) {
    Enter(2, 9);
    Show(GameState::Win);
    game.StepSeconds(4);
    EXPECT_EQ(Save().Star.CurrentStar, 12);
    EXPECT_EQ(Save().Star.CurrentLevel, 3);
    EXPECT_EQ(RankUps(), (std::vector<int>{3}));
    EXPECT_EQ(ranks, 1);
    EXPECT_NEAR(stars->bar->fillAmount, 0.1f, 1e-4);
}

// Level 3 is the last entry of the table, so 33 stars, though past its 30, must not lead to an
// index beyond the end. No level is logged, but the rank event still comes once, and the icon
// stays that of entry 3.
TEST_F(Stars, TheTopRankStaysAndKeepsFillingPastFull) {
    Enter(3, 30);
    Show(GameState::Win);
    game.StepSeconds(4);
    EXPECT_EQ(Save().Star.CurrentLevel, 3);
    EXPECT_TRUE(RankUps().empty());
    EXPECT_EQ(ranks, 1);
    const auto& icons = Table<StarSettings>(StarSettings::Resource).RankIcon;
    ASSERT_NE(stars->rankImg->sprite, nullptr);
    EXPECT_EQ(stars->rankImg->sprite->Name(), icons[3]);
}

// Closing the star panel takes one of two ways. After the first match it opens the coin offer,
// stays in the arena and clears the first-match flag; that cleared flag is what sends the next
// loss straight to the hangar.
TEST_F(Stars, TheFirstLossGetsTheCoinOfferLaterLossesGoHome) {
    Enter(2, 5, true);
    Show(GameState::Lose);
    EXPECT_EQ(stars->count->text, "+0");
    EXPECT_TRUE(stars->starPanel->ActiveSelf());
    game.StepSeconds(2);
    stars->closeStarPanelBttn->Press();
    EXPECT_TRUE(stars->moneyPanel->ActiveSelf());
    EXPECT_FALSE(Save().IsFirstGameStart);
    EXPECT_EQ(game.engine().scenes().ActiveBuildIndex(), SceneOrder::Beach);

    game.LoadScene(SceneOrder::Beach);
    game.Step(2);
    // The first scene's objects went with it, so both pointers are fetched again before Show uses
    // them.
    manager = game.engine().FindObjectOfType<GameManager>(true);
    stars = game.engine().FindObjectOfType<StarController>(true);
    Show(GameState::Lose);
    stars->closeStarPanelBttn->Press();
    EXPECT_FALSE(stars->moneyPanel->ActiveSelf());
    EXPECT_TRUE(game.StepUntil([&] { return game.engine().scenes().ActiveBuildIndex() == SceneOrder::Merge; }, 3));
}

}  // namespace
