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

// The food rule: the nearest free object in sight, ties by list order; nothing in sight,
// the first free one in list order.
TEST_F(BotTest, TakesTheNearestFoodInSightTiesByListOrderElseTheFirstInTheList) {
    map.bots.sightRadius = 6;
    for (int i = 0; i < 4; ++i) AddObject(0, {0, 0, 36});
    AddObject(1, {0, 0, 36});
    map.bots.totalCount = 1;
    Start();
    // Nothing to choose while the bot is made: the cases below place the food.
    const auto& groups = *Find<ScoreManager>()->Targets;
    for (const auto& g : groups)
        for (const auto& t : g.Targets) t->SetActive(false);
    Run(3.2);
    manager->SettingsState();
    auto* bot = Find<AggressiveBot>();
    ASSERT_NE(bot, nullptr);
    ASSERT_EQ(bot->GoalObject(), nullptr);
    const sf::Vec3 at = bot->transform().Position();
    struct Case {
        const char* what;
        std::vector<sf::Vec3> offsets;  // of group-0 objects 0..3 from the bot
        int level;
        int group, index;               // the choice expected
    } cases[] = {
        {"the nearest wins over list order", {{40, 0, 0}, {0, 0, 5}, {3, 0, 0}, {0, 0, -4}}, 0, 0, 2},
        {"a tie goes to the earlier entry", {{40, 0, 0}, {0, 0, 3}, {-3, 0, 0}, {5, 0, 0}}, 0, 0, 1},
        {"nothing in sight: the first in the list", {{40, 0, 0}, {0, 0, 9}, {-7, 0, 0}, {30, 0, 0}}, 0, 0, 0},
        {"a higher group counts once the level allows it", {{40, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {5, 0, 0}}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GrowTo(*bot, c.level);
        for (size_t i = 0; i < 4; ++i) {
            Object(0, i)->SetActive(true);
            MoveTo(*Object(0, i), at + c.offsets[i]);
        }
        Object(1)->SetActive(c.level >= 1);
        MoveTo(*Object(1), at + sf::Vec3{0, 0, -2});
        sf::GameObject* chosen = bot->FindTarget();
        EXPECT_EQ(chosen, Object(c.group, static_cast<size_t>(c.index)));
        EXPECT_EQ(bot->IndexItem(), c.index);
    }
}

TEST_F(BotTest, GivesUpAClaimWhenAnotherDragonEatsItOrAfterTheClaimTime) {
    map.bots.sightRadius = 12;
    map.bots.claimSeconds = 1;
    // Bots that cannot move never reach their goal.
    map.bots.speedWeakBots = map.bots.speedStrongBots = std::vector<float>(10, 0);
    for (int i = 0; i < 3; ++i) AddObject(0, {0, 0, 36});
    StartWithBots(1);
    AggressiveBot& bot = *bots[0];
    const sf::Vec3 at = bot.transform().Position();
    MoveTo(*Object(0, 0), at + sf::Vec3{0, 0, 8});
    MoveTo(*Object(0, 1), at + sf::Vec3{3, 0, 0});
    MoveTo(*Object(0, 2), at + sf::Vec3{-6, 0, 0});
    auto& flags = (*Find<ScoreManager>()->Targets)[0].IsBusy;
    // It claimed the first in the list when nothing was near; eaten by the player, the
    // claim goes and the nearest is next.
    ASSERT_EQ(bot.Claimed(), Object(0, 0));
    MoveTo(*Object(0, 0), player->transform().Position());
    Frames(3);
    EXPECT_FALSE(Object(0, 0)->ActiveSelf()) << "the player ate it";
    EXPECT_FALSE(flags[0]);
    EXPECT_EQ(bot.Claimed(), Object(0, 1));
    EXPECT_TRUE(flags[1]);
    // Frozen, the claim does not age; moving, it is given up after claimSeconds and the
    // object is passed over for the next choice.
    Run(1.5);
    EXPECT_EQ(bot.Claimed(), Object(0, 1));
    manager->GameSetState();
    Run(1.1);
    EXPECT_FALSE(flags[1]);
    EXPECT_EQ(bot.Claimed(), Object(0, 2));
    EXPECT_TRUE(flags[2]);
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
