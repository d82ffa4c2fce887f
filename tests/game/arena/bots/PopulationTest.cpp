/*
 * Checks what fills the arena besides the player: which skins, speeds and hunt values bots get,
 * when eaten objects return, and how cars launch and where their roads run. The arena tests change
 * the map, call Start, and for bots run to about 3 s, because the controller makes them only at
 * 2.9 s. Loops over several set-ups tear the arena down before the next Start. The two tests
 * outside the fixture need no small arena: one calls the skin ordering on a bare engine, the other
 * loads the shipped scenes.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "game/arena/BotController.hpp"
#include "game/arena/CarSpawner.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/DragonArena.hpp"
#include "game/config/SkinsTable.hpp"
#include "engine/core/ColorMetrics.hpp"
#include "engine/render/Animator.hpp"
#include "engine/tween/SplineComputer.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using namespace skyfang;
using dragontest::DragonArena;

std::vector<std::string> Skins(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("Skin" + std::to_string(i));
    return out;
}

TEST(SkinOrder, DistinctSkinsFirstThenTheWholeListInOrder) {
    sf::Engine engine;
    const auto twelve = BotController::MakeSkinOrder(Skins(12), 10, engine);
    ASSERT_GE(twelve.size(), 10u);
    EXPECT_EQ(std::set<std::string>(twelve.begin(), twelve.begin() + 10).size(), 10u) << "each bot its own skin";

    const auto skins = Skins(5);
    const auto five = BotController::MakeSkinOrder(skins, 10, engine);
    // Five skins cannot cover ten bots, so the order is one shuffled block of 5 followed by two
    // more blocks of 5, the first of them checked to be in the given order.
    ASSERT_EQ(five.size(), 15u);
    EXPECT_TRUE(std::is_permutation(five.begin(), five.begin() + 5, skins.begin()));
    EXPECT_EQ(std::vector<std::string>(five.begin() + 5, five.begin() + 10), skins) << "configured order";

    // Empty and repeated names must not use up a place among the distinct skins: these four
    // entries yield just A and B, in either order.
    const auto repeated = BotController::MakeSkinOrder({"A", "", "A", "B"}, 2, engine);
    EXPECT_EQ(std::set<std::string>(repeated.begin(), repeated.begin() + 2), (std::set<std::string>{"A", "B"}));
}

struct Population : DragonArena {};

// The player's ring is the one colour on the field no bot wears: skins 0, 8, 13 and 21
// are the four reds a player mixes up, 14 a blue with close neighbours.
TEST_F(Population, NoBotWearsThePlayersSkinOrARingOfItsColour) {
    map.bots.totalCount = 23;  // more bots than skins apart from the player's: the order repeats
    for (int skin : {0, 8, 13, 14, 21}) {
        Start(8192, 0, skin);
        Run(3.0);
        ASSERT_FALSE(player->Skin().empty());
        auto* controller = Find<BotController>();
        ASSERT_EQ(controller->Bots().size(), 23u) << skin;
        for (auto* bot : controller->AddBots(4)) ASSERT_TRUE(bot);
        for (auto& bot : controller->Bots()) {
            EXPECT_NE(bot->GetAnimator()->gameObject().name, player->Skin()) << "player skin " << skin;
            // Comparing names alone would miss a different skin of nearly the same colour, so the
            // ring colours are measured too; a difference equal to the minimum still passes.
            EXPECT_GE(sf::ColorDifference(bot->Color(), player->Color()), BotController::MinRingDifference)
                << "player skin " << skin << ", bot " << bot->GetAnimator()->gameObject().name;
        }
        TearDown();
    }
}

TEST_F(Population, FewerBotsOnADeviceBelow2500Mb) {
    struct Case { int memoryMb, totalCount, made; };
    // Below 2500 MB the count is capped at 15, not scaled: 20 becomes 15, but 12 stays 12, where a
    // factor of 3/4 would give 9.
    for (const Case c : {Case{2048, 20, 15}, Case{2048, 12, 12}, Case{4096, 20, 20}}) {
        map.bots.totalCount = c.totalCount;
        Start(c.memoryMb);
        Run(2.8);
        EXPECT_TRUE(engine->FindObjectsOfType<AggressiveBot>().empty()) << "bots come at 2.9 s";
        Run(0.2);
        EXPECT_EQ(engine->FindObjectsOfType<AggressiveBot>().size(), static_cast<size_t>(c.made)) << c.memoryMb;
        EXPECT_EQ(Find<BotController>()->Count(), c.made);
        TearDown();
    }
}

TEST_F(Population, StrongSpeedsForTheFirstShareOfBotsAndSkinNamesOnTheModels) {
    map.bots.totalCount = 10;
    map.bots.percentWeakBotsDefault = 70;
    map.bots.speedStrongBots = std::vector<float>(10, 9);
    map.bots.speedWeakBots = std::vector<float>(10, 3);
    Start();
    Run(3.0);
    auto* controller = Find<BotController>();
    const auto& bots = controller->Bots();
    ASSERT_EQ(bots.size(), 10u);
    for (size_t i = 0; i < bots.size(); ++i) {
        // The percentage sets the share of strong bots, despite the field's name: 70% of 10 gives
        // bots 0 to 6 the speed 9 and bots 7 to 9 the speed 3.
        EXPECT_FLOAT_EQ(bots[i]->Speed->front(), i < 7 ? 9.0f : 3.0f) << "bot " << i;
        EXPECT_EQ(bots[i]->GetAnimator()->gameObject().name, controller->SkinOrder()[i]);
    }
    // The configuration has 24 skins: ten bots, ten different dragons.
    std::set<std::string> names;
    for (auto& b : bots) names.insert(b->GetAnimator()->gameObject().name);
    EXPECT_EQ(names.size(), 10u);
}

TEST_F(Population, EveryBotHuntsWithTheMapsValues) {
    map.bots.totalCount = 3;
    map.bots.huntChance = 90;
    map.bots.huntDuration = 5;
    // Compared with a squared length, so 196 means a reach of 14 units. The chance is the one
    // value converted, from 90 percent to 0.9.
    map.bots.huntDistance = 196;
    Start();
    Run(3.0);
    const auto& bots = Find<BotController>()->Bots();
    ASSERT_FALSE(bots.empty());
    for (auto& b : bots) {
        EXPECT_FLOAT_EQ(b->chance, 0.9f);
        EXPECT_FLOAT_EQ(b->duration, 5);
        EXPECT_FLOAT_EQ(b->distance, 196);
    }
}

TEST_F(Population, TheLastBotsDeathWinsTheMatch) {
    map.bots.totalCount = 2;
    Start();
    Run(3.0);
    manager->TutorialState();
    // A copy, so that indices 0 and 1 keep their bots even if the controller's own list changes as
    // they die.
    auto bots = Find<BotController>()->Bots();
    ASSERT_EQ(bots.size(), 2u);
    // Deaths are staged by hand, first the mark and then the event. The first of two must leave
    // the state alone; the second must switch it to Win at once, with no frame run between.
    bots[0]->MarkEaten();
    bots[0]->OnDie().Raise();
    EXPECT_EQ(manager->State(), GameState::Tutorial);
    bots[1]->MarkEaten();
    bots[1]->OnDie().Raise();
    EXPECT_EQ(manager->State(), GameState::Win);
    Run(0.6);
    EXPECT_TRUE(engine->FindObjectsOfType<AggressiveBot>().empty());
}

TEST_F(Population, EatenObjectsComeBackOnlyAwayFromThePlayer) {
    for (int i = 0; i < 16; ++i) AddObject(0, {static_cast<float>(i % 2 == 0 ? 5 : 35), 0, static_cast<float>(i - 8)});
    Start();
    manager->SettingsState();
    auto* items = Find<ScoreManager>();
    auto& group = (*items->Targets)[0];
    int near = 0, far = 0;
    for (auto& h : group.Targets) {
        // A negative delay means the object does not come back, so both loops skip it. The counts
        // then make sure that returning objects exist at x = 5 and at x = 35.
        if (items->ReturnDelayOf(*h) < 0) continue;
        EXPECT_GE(items->ReturnDelayOf(*h), 10);
        EXPECT_LE(items->ReturnDelayOf(*h), 30);
        ++(h->transform().Position().x < 20 ? near : far);
        h->SetActive(false);
    }
    ASSERT_GT(near, 0);
    ASSERT_GT(far, 0);
    // Outlasts the longest delay of 30 s, so an object still missing afterwards was held back by
    // the player's nearness and not by its timer.
    Run(31);
    for (auto& h : group.Targets) {
        if (items->ReturnDelayOf(*h) < 0) continue;
        EXPECT_EQ(h->ActiveSelf(), h->transform().Position().x > 20) << h->transform().Position().x;
    }
    GrowTo(*player, 3);
    EXPECT_FLOAT_EQ(items->distance, 1400);
}

TEST_F(Population, ObjectsReturnAfterFortySecondsOnALowMemoryDevice) {
    for (int i = 0; i < 8; ++i) AddObject(0, {35, 0, static_cast<float>(i)});
    Start(4096);
    auto* items = Find<ScoreManager>();
    for (auto& h : (*items->Targets)[0].Targets) {
        const float delay = items->ReturnDelayOf(*h);
        // 4096 MB counts as low memory here, although the bot cap leaves a device of that size
        // alone. The delay is then a fixed 40 s instead of 10 to 30.
        EXPECT_TRUE(delay == 40 || delay < 0) << delay;
    }
}

TEST_F(Population, CarsLaunchOnePerDelayAndAreEatenByTheirTag) {
    map.cars.templates = {"Car", "Taxi"};
    map.cars.count = 2;
    map.cars.delay = 1;
    map.cars.speed = 6;
    map.cars.paths = {{{{-30, 0, -35}, {30, 0, -35}}}};
    Start();
    const auto& cars = Find<CarSpawner>()->Cars();
    ASSERT_EQ(cars.size(), 2u);
    auto out = [&] { return std::count_if(cars.begin(), cars.end(), [](auto& c) { return c->CarGO->ActiveSelf(); }); };
    EXPECT_EQ(cars[0]->CarGO->tag, "5");
    EXPECT_EQ(out(), 0);
    Run(1.1);
    EXPECT_EQ(out(), 1);
    const sf::Vec3 from = cars[0]->CarGO->transform().Position();
    Run(1.0);
    EXPECT_EQ(out(), 2);
    EXPECT_GT(cars[0]->CarGO->transform().Position().x, from.x + 4);
    // Appended before the groups were rebuilt, the cars are in no group's list.
    for (auto& group : *Find<ScoreManager>()->Targets)
        for (auto& car : cars) EXPECT_EQ(group.IndexOf(*car->CarGO), -1);
    // The cars' tag puts them in group 5, which needs level 5. GrowTo awards exactly what each
    // level takes, leaving a score of 0, so the 6 points below come from the car alone.
    GrowTo(*player, 5);
    MoveTo(player->gameObject(), cars[1]->CarGO->transform().Position());
    Frames(2);
    EXPECT_FALSE(cars[1]->CarGO->ActiveSelf());
    EXPECT_EQ(player->Score(), 6);  // group 5's score
}

// The cars drive on the shipped maps' roads, sampled densely: never off the ground.
TEST(CarPaths, EveryShippedRoadStaysOnTheGround) {
    for (const char* scene : {"beach", "farm", "japan"}) {
        sftest::HeadlessGame game;
        game.LoadScene(scene);
        const auto& map = game.engine().resources().Load<MapData>(std::string("Maps/") + scene);
        const sf::Vec2 half = map.ground.size * 0.5f;
        auto splines = game.engine().FindObjectsOfType<sf::SplineComputer>(true);
        ASSERT_FALSE(splines.empty()) << scene;
        for (auto* s : splines) {
            float far = 0;
            for (int i = 0; i <= 4000; ++i) {
                const sf::Vec3 p = s->EvaluatePosition(i / 4000.0);
                // Keeps the largest overshoot past either half extent, with the ground centred on
                // the origin. It starts at 0, so a road that stays inside leaves it at 0 and only
                // a point outside can raise it.
                far = std::max({far, std::fabs(p.x) - half.x, std::fabs(p.z) - half.y});
            }
            EXPECT_LE(far, 0.0f) << scene << ": a car leaves the ground by " << far;
        }
    }
}

}  // namespace
