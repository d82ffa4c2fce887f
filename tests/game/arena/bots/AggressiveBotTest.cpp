/*
 * Checks how bots choose and claim goals, score for them, hunt a smaller player and take their
 * speed from their level. StartWithBots lets the bots come out and then holds the match in
 * Settings, so they still decide but stay where the test puts them. A test then changes levels,
 * chance or positions and steps a few frames for the new decision.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/nav/NavAgent.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/DragonArena.hpp"

namespace {

using namespace skyfang;
using dragontest::DragonArena;

struct BotTest : DragonArena {
    std::vector<AggressiveBot*> bots;
    // Starts with n bots and freezes the match once they are out.
    void StartWithBots(int n) {
        map.bots.totalCount = n;
        Start();
        Run(3.2);
        manager->SettingsState();
        bots = engine->FindObjectsOfType<AggressiveBot>();
        ASSERT_EQ(bots.size(), static_cast<size_t>(n));
    }
    sf::GameObject* Object(int g, size_t i = 0) {
        return (*Find<ScoreManager>()->Targets)[static_cast<size_t>(g)].Targets[i].Get();
    }
};

TEST_F(BotTest, EatingItsChosenGoalScoresTwice) {
    for (auto& l : map.levels) l.MaxScore = 50;
    map.groups[0].Score = 5;
    // The only object on the map, so the bot's choice is certain.
    AddObject(0, {0, 0, 36});
    StartWithBots(1);
    AggressiveBot& bot = *bots[0];
    ASSERT_EQ(bot.RndTarget(), Object(0));
    int eats = 0;
    auto sub = bot.OnEat().Subscribe([&](sf::Transform&) { ++eats; });
    MoveTo(*Object(0), bot.transform().Position());
    Frames(3);
    EXPECT_FALSE(Object(0)->ActiveSelf());
    // The object is worth 5 and counts twice because it was the chosen goal: 10 points and two
    // OnEat events.
    EXPECT_EQ(bot.TotalScore(), 10);
    EXPECT_EQ(eats, 2);
    EXPECT_EQ(bot.GoalObject(), nullptr);
}

TEST_F(BotTest, GoalsAreClaimedOnceAndOnlyFromGroupsUpToTheLevel) {
    AddObject(0, {0, 0, 36});
    AddObject(1, {5, 0, 36});
    AddObject(1, {10, 0, 36});
    StartWithBots(2);
    const auto& groups = *Find<ScoreManager>()->Targets;
    EXPECT_TRUE(groups[0].IsBusy[0]);
    // Group 1 needs level 1, so both its objects stay unclaimed although one bot has no goal.
    EXPECT_FALSE(groups[1].IsBusy[0]);
    EXPECT_FALSE(groups[1].IsBusy[1]);
    // One bot has the only group-0 object; the other, at level 0, has nothing to go for.
    std::vector<sf::GameObject*> goals{bots[0]->GoalObject(), bots[1]->GoalObject()};
    // Which bot claims the object is not fixed, so the goals are counted instead of compared by
    // index.
    EXPECT_EQ(std::count(goals.begin(), goals.end(), Object(0)), 1);
    EXPECT_EQ(std::count(goals.begin(), goals.end(), nullptr), 1);
}

TEST_F(BotTest, HuntsASmallerPlayerThenLeavesItAloneForAWhile) {
    StartWithBots(1);
    AggressiveBot& bot = *bots[0];
    bot.chance = 1;  // always takes the chance (already a fraction)
    MoveTo(bot.gameObject(), player->transform().Position() + sf::Vec3{3, 0, 3});
    Frames(2);
    EXPECT_FALSE(bot.TargetIsPlayer()) << "same level never hunts";
    GrowTo(bot, 1);
    Frames(2);
    ASSERT_TRUE(bot.TargetIsPlayer());
    EXPECT_EQ(bot.GoalObject(), &player->gameObject());
    // Checked 0.1 s before the hunt's time is up and 0.1 s after it.
    Run(bot.duration - 0.1);
    EXPECT_EQ(bot.GoalObject(), &player->gameObject());
    Run(0.2);
    ASSERT_NE(bot.GoalObject(), &player->gameObject());
    // Still in range, but the player is left alone for another duration.
    const double left = engine->time().time;
    while (bot.GoalObject() != &player->gameObject() && engine->time().time < left + 2 * bot.duration) Frames(1);
    // The pause began up to about 0.1 s before left was read, which the tolerance has to cover.
    EXPECT_NEAR(engine->time().time - left, bot.duration, 0.15);
}

TEST_F(BotTest, OutOfRangeOrDeclinedMeansNoHunt) {
    StartWithBots(1);
    AggressiveBot& bot = *bots[0];
    GrowTo(bot, 2);
    bot.chance = 1;
    MoveTo(bot.gameObject(), player->transform().Position() + sf::Vec3{6, 0, 6});  // squared 72
    Frames(2);
    EXPECT_FALSE(bot.TargetIsPlayer());
    bot.chance = 0;
    MoveTo(bot.gameObject(), player->transform().Position() + sf::Vec3{5, 0, 5});  // squared 50
    Frames(2);
    // The flag is set even when the chance is declined; only the goal tells whether the bot really
    // hunts.
    EXPECT_TRUE(bot.TargetIsPlayer());
    EXPECT_NE(bot.GoalObject(), &player->gameObject());
}

TEST_F(BotTest, LevelUpTakesTheSpeedOfTheNewLevel) {
    map.bots.speedStrongBots = {4, 4.5f, 5, 5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f};
    // Both lists are the same, so it does not matter which kind of bot comes out. The level is the
    // index: 0 gives 4 and 3 gives 5.5.
    map.bots.speedWeakBots = map.bots.speedStrongBots;
    StartWithBots(1);
    auto* agent = bots[0]->GetComponent<sf::NavAgent>();
    EXPECT_FLOAT_EQ(agent->maxSpeed, 4);
    GrowTo(*bots[0], 3);
    EXPECT_FLOAT_EQ(agent->maxSpeed, 5.5f);
}

}  // namespace
