/*
 * Checks how a dragon eats, scores and gains levels in the small arena. The tests change the map
 * before Start, since the scene is built from it, then drop an object onto the player and read its
 * score and level. Contact goes through the physics, so eating, award and level check follow from
 * one touch.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/DragonArena.hpp"
#include "game/arena/bots/LevelManager.hpp"

namespace {

using namespace skyfang;
using dragontest::DragonArena;

struct DragonBase : DragonArena {
    // Group g's object number i.
    sf::GameObject* Object(int g, size_t i = 0) {
        return (*Find<ScoreManager>()->Targets)[static_cast<size_t>(g)].Targets[i].Get();
    }
    // Brings an object onto the player and steps until physics has spoken.
    bool Touch(sf::GameObject& obj) {
        MoveTo(obj, player->transform().Position());
        Frames(3);
        return !obj.ActiveSelf();
    }
};

TEST_F(DragonBase, EatsGroupsUpToItsLevelOnly) {
    // Groups 0 to 3 pay 1 + 2 + 3 + 4 = 10 points; with the usual limit of 10 the player could
    // gain a level on the way and then eat group 4.
    for (auto& l : map.levels) l.MaxScore = 50;
    for (int g = 0; g < 6; ++g) AddObject(g, {-35.0f + 6.0f * static_cast<float>(g), 0, 35});
    Start();
    GrowTo(*player, 3);
    for (int g = 0; g < 6; ++g) {
        const int before = player->TotalScore();
        const bool eaten = Touch(*Object(g));
        EXPECT_EQ(eaten, g <= 3) << "group " << g;
        EXPECT_EQ(player->TotalScore() - before, g <= 3 ? g + 1 : 0) << "group " << g;
        // Clears the spot, or an uneaten object would still lie on the player while the next group
        // is checked.
        MoveTo(*Object(g), {35, 0, -35.0f + 6.0f * static_cast<float>(g)});
        Frames(2);
    }
}

TEST_F(DragonBase, AnObjectWithoutAGroupTagIsNeverEaten) {
    AddObject(0, {30, 0, 30});
    Start();
    sf::GameObject* obj = Object(0);
    obj->tag = "Untagged";
    EXPECT_FALSE(Touch(*obj));
    EXPECT_EQ(player->TotalScore(), 0);
}

TEST_F(DragonBase, OneBiteWorthTwoLevelsGainsOneAndCarriesTheRest) {
    map.groups[0].Score = 25;
    AddObject(0, {30, 0, 30});
    Start();
    // 25 points against a limit of 10 give one level and leave 15; the next point makes 16, and
    // the second level leaves 6.
    ASSERT_TRUE(Touch(*Object(0)));
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(player->Score(), 15);
    // The next award of points raises the level again with the carried-over score.
    player->AddScore(1, false);
    player->LvlUp();
    EXPECT_EQ(player->Level(), 2);
    EXPECT_EQ(player->Score(), 6);
}

TEST_F(DragonBase, DoubleScoreCountsTwiceOnBothTotals) {
    map.groups[0].Score = 5;
    map.levels[0].MaxScore = 50;
    AddObject(0, {30, 0, 30});
    Start();
    player->SetCoeffScore(2);
    ASSERT_TRUE(Touch(*Object(0)));
    EXPECT_EQ(player->Score(), 10);
    EXPECT_EQ(player->TotalScore(), 10);
}

TEST_F(DragonBase, ScoringAtTheTopLevelEndsTheMatch) {
    AddObject(0, {30, 0, 30});
    Start();
    int raised = 0;
    auto sub = Find<TimerManager>()->TimeIsOver.Subscribe([&] { ++raised; });
    GrowTo(*player, Find<LevelManager>()->TopLevel());
    // Drops whatever was raised while growing, so the count covers the bite alone.
    raised = 0;
    ASSERT_TRUE(Touch(*Object(0)));
    EXPECT_EQ(raised, 1);
    // Time is still left, so the score ended the match and not the clock.
    EXPECT_GT(Find<TimerManager>()->CurrentTime(), 0);
}

TEST_F(DragonBase, AnEatenObjectIsEatenOnceThoughTwoTriggersTouchIt) {
    // The player's eat trigger meets objects; its body and dragon trigger do not.
    AddObject(0, {30, 0, 30});
    Start();
    ASSERT_TRUE(Touch(*Object(0)));
    Frames(5);
    EXPECT_EQ(player->TotalScore(), 1);
}

}  // namespace
