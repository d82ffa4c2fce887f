/*
 * Checks the ranking of dragons and every way a match ends. Ranking and name shuffling are tested
 * on their own; the rest runs a beach match up to its tutorial and then forces an outcome by
 * setting scores, running down the clock or raising death events. Each ending is read from the
 * manager's state, the board's finish term and the match report, which must agree. The final board
 * appears only some time after the finish text, so tests that read it run on for a few seconds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "engine/core/Engine.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"

namespace {

using namespace skyfang;

TEST(LeaderboardRank, StableInsertionSortByScore) {
    struct Case { std::vector<int> before; std::vector<int> order; };
    // Entries are named by their index; ties keep their order, one point more moves ahead.
    const Case cases[] = {
        {{5, 5, 5}, {0, 1, 2}},
        {{1, 2, 3}, {2, 1, 0}},
        {{4, 7, 4, 8}, {3, 1, 0, 2}},
        {{3, 4, 3}, {1, 0, 2}},
        {{}, {}},
    };
    // For scores 4, 7, 4, 8 the order is 3, 1, 0, 2: the 8, the 7, then the two 4s as they stood
    // before.
    for (auto& c : cases) {
        std::vector<Leaderboard::Entry> e;
        for (size_t i = 0; i < c.before.size(); ++i) e.push_back({{}, false, std::to_string(i), c.before[i], ""});
        Leaderboard::Rank(e);
        std::vector<int> got;
        for (auto& x : e) got.push_back(std::stoi(x.name));
        EXPECT_EQ(got, c.order);
    }
}

TEST(LeaderboardNames, DistinctNamesShuffledBySeed) {
    // Both engines are built alike and so share a seed, which must give the same order.
    sf::Engine a, b;
    auto na = Leaderboard::ShuffledNames("Ann, Bob,Cid,Ann,,Dee", a);
    auto nb = Leaderboard::ShuffledNames("Ann, Bob,Cid,Ann,,Dee", b);
    EXPECT_EQ(na, nb);
    // Sorted because the shuffled order is not the point here. The list shows that the space
    // before Bob is trimmed, the second Ann dropped and the empty name skipped.
    std::sort(na.begin(), na.end());
    EXPECT_EQ(na, (std::vector<std::string>{"Ann", "Bob", "Cid", "Dee"}));
}

struct MatchEndTest : arenatest::ArenaFixture {
    Player* player = nullptr;
    Leaderboard* board = nullptr;
    GameManager* manager = nullptr;
    TimerManager* clock = nullptr;
    std::vector<AggressiveBot*> bots;

    void SetUp() override {
        Start("beach");
        Run(6.0);  // loading screen, countdown, bots made, board set up: Tutorial running
        player = Find<Player>();
        board = Find<Leaderboard>();
        manager = Find<GameManager>();
        clock = Find<TimerManager>();
        ASSERT_TRUE(player && board && manager && clock);
        ASSERT_TRUE(board->Ready());
        bots = engine->FindObjectsOfType<AggressiveBot>();
        // The tests below use bots 0 to 2 and row 3 of the final board, so a smaller match would
        // not do.
        ASSERT_GE(bots.size(), 4u);
        ASSERT_EQ(manager->State(), GameState::Tutorial);
    }
    // Sets a dragon's total score and tells the board.
    void Score(Bot& b, int total) {
        b.SetTotalScore(total);
        b.UpdateScore().Raise();
    }
    // Zero-based place on the board, or -1 if the player is not listed.
    int PlaceOfPlayer() const {
        for (size_t i = 0; i < board->Bots().size(); ++i)
            if (board->Bots()[i].isPlayer) return static_cast<int>(i);
        return -1;
    }
    std::string Report() const { return Find<MatchReport>()->Line(); }
};

TEST_F(MatchEndTest, PlayersOwnRowShowsOnlyOutsideTopThree) {
    Score(*bots[0], 30);
    Score(*bots[1], 20);
    Score(*bots[2], 10);
    Score(*player, 5);
    // Place 3 is the fourth row, just below the top three, so the player's own row is shown.
    EXPECT_EQ(PlaceOfPlayer(), 3);
    EXPECT_TRUE(board->CellOfPlayerShown());
    Score(*player, 10);  // a tie keeps the player behind the bot it ties
    EXPECT_EQ(PlaceOfPlayer(), 3);
    // One point more than the third bot's 10 moves the player up to place 2, and the extra row
    // goes away.
    Score(*player, 11);
    EXPECT_EQ(PlaceOfPlayer(), 2);
    EXPECT_FALSE(board->CellOfPlayerShown());
    EXPECT_EQ(board->Rows()[0].score, "x 30");
    EXPECT_EQ(board->PlayerScoreText(), "x 11");
}

TEST_F(MatchEndTest, TimeUpWithPlayerFirstWins) {
    Score(*player, 50);
    // Less than one frame of 1/60 s is left, so the time is up almost at once and the scores just
    // set still hold.
    clock->SetCurrentTime(0.01f);
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Win);
    EXPECT_EQ(board->FinishTerm(), "Level finish text1");
    EXPECT_NE(Report().find(R"("result":"Win","ended":"time")"), std::string::npos) << Report();
}

TEST_F(MatchEndTest, TimeUpWithBotFirstLosesAndListsEveryone) {
    Score(*bots[0], 50);
    Score(*player, 10);
    clock->SetCurrentTime(0.01f);
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Lose);
    EXPECT_EQ(board->FinishTerm(), "Level finish text3");
    EXPECT_TRUE(board->FinishShown());
    EXPECT_FALSE(board->BoardShown());
    // The finish text comes first, with the board still hidden; after about two seconds the board
    // is there.
    Run(2.1);
    ASSERT_TRUE(board->BoardShown());
    const auto& rows = board->FinalBoard();
    // All bots plus the player, whatever their place.
    ASSERT_EQ(rows.size(), bots.size() + 1);
    EXPECT_EQ(rows[0].count, "50");
    // The glow belongs to the first row, even though a bot holds it here.
    EXPECT_TRUE(rows[0].glow);
    // Medals are numbered from 0 by place, so the second row has 1; the fourth has none, written
    // as -1.
    EXPECT_EQ(rows[1].medal, 1);
    EXPECT_EQ(rows[3].medal, -1);
    EXPECT_FALSE(rows[1].glow);
}

TEST_F(MatchEndTest, PlayerEatenWithTimeLeftLoses) {
    Score(*player, 40);  // first, yet eaten: the eating decides
    Run(1.0);
    // Raises the death event directly, with no bot needed to catch the player.
    player->OnDie().Raise();
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Lose);
    // Being eaten has its own text, different from losing on time (text3).
    EXPECT_EQ(board->FinishTerm(), "Level finish text2");
    EXPECT_NE(Report().find(R"("ended":"player_eaten")"), std::string::npos) << Report();
    Run(3.0);
    // The eaten player is still on the final board with its last score.
    bool listed = false;
    for (auto& r : board->FinalBoard()) listed |= r.isPlayer && r.count == "40";
    EXPECT_TRUE(listed);
}

TEST_F(MatchEndTest, LastBotEatenWithTimeLeftWins) {
    // The match must end only by the last of these; each bot dies through its own event, as if
    // eaten.
    for (auto* b : bots) b->OnDie().Raise();
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Win);
    EXPECT_EQ(board->FinishTerm(), "Level finish text1");
    EXPECT_NE(Report().find(R"("ended":"last_bot")"), std::string::npos) << Report();
    EXPECT_NE(Report().find(R"("bots_left":0)"), std::string::npos) << Report();
}

TEST_F(MatchEndTest, TopLevelBotScoringWithTimeLeftLosesAsEaten) {
    Score(*bots[0], 100);
    Score(*player, 50);
    auto* levels = Find<LevelManager>();
    ASSERT_TRUE(levels);
    // Lift the bot to the top level, then let it score once more.
    while (bots[0]->Level() < levels->TopLevel()) {
        bots[0]->AddScore(levels->MaxScoreOf(bots[0]->Level()), false);
        bots[0]->LvlUp();
    }
    EXPECT_NE(manager->State(), GameState::Lose);
    bots[0]->AddScore(1, false);
    bots[0]->LvlUp();
    // Read without stepping a frame: the loss is decided inside the level-up call itself.
    EXPECT_EQ(manager->State(), GameState::Lose);
    // The player was never eaten, yet this ending shows the same text as being eaten; only the
    // report tells them apart.
    EXPECT_EQ(board->FinishTerm(), "Level finish text2");
    EXPECT_NE(Report().find(R"("ended":"top_level")"), std::string::npos) << Report();
}

}  // namespace
