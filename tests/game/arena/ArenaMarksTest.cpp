/*
 * Checks how the arena marks dragons and food by size, first through the static rules for level
 * and outline colour, then in a live beach match that Marks sets up on ArenaFixture. Growth tests
 * go through GrowInNextFrame, which adds a GrowOnce component to the scene and steps two frames,
 * so the level changes inside Update and the marks are read straight after that same frame. Levels
 * count from 0 while badges count from 1, so a dragon at level 1 wears the text "2".
 */
#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "game/arena/ArenaMarks.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/arena/bots/ShapeStack.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

using namespace skyfang;
using Kind = ArenaMarks::Kind;

TEST(ArenaMarksRule, BiggerIsDangerSmallerIsPreyEqualIsNeither) {
    // The first argument is the level of the dragon being judged, the second the level it is
    // judged against: 3 seen from 2 is danger, 1 seen from 2 is prey.
    EXPECT_EQ(ArenaMarks::KindOf(3, 2), Kind::Danger);
    EXPECT_EQ(ArenaMarks::KindOf(1, 2), Kind::Prey);
    EXPECT_EQ(ArenaMarks::KindOf(2, 2), Kind::Equal);
}

// Food outlines must stand out from every ground colour of every shipped map: a faint
// cream ring on beach sand read as nothing (1.2:1).
TEST(ArenaMarksRule, EdibleOutlinesKeepThreeToOneOnEveryShippedGround) {
    sf::Engine engine;
    for (const char* name : {"beach", "farm", "japan"}) {
        const MapData map = LoadMapData(engine, name);
        // A ground has two colours, and the outline has to reach 3:1 on the weaker of the two
        // contrasts, so a good result on one cannot hide a poor one on the other.
        const std::vector<sf::Color> ground = {map.ground.color, map.ground.accent};
        const sf::Color outline = ArenaMarks::EdibleOutline(ground);
        EXPECT_GE(ArenaMarks::WeakestContrast(outline, ground), 3.0f) << name;
    }
    // The choice turns with the ground: light on a dark one.
    const std::vector<sf::Color> night = {sf::Color::Rgba8(0x20, 0x28, 0x30), sf::Color::Rgba8(0x30, 0x38, 0x40)};
    EXPECT_EQ(ArenaMarks::EdibleOutline(night), ArenaMarks::EdibleLight);
    EXPECT_GE(ArenaMarks::WeakestContrast(ArenaMarks::EdibleLight, night), 3.0f);
    // The counter-example: the light outline stays under 1.5:1 on a pale sand colour, so one fixed
    // colour could not serve both grounds.
    EXPECT_LT(ArenaMarks::WeakestContrast(ArenaMarks::EdibleLight, {sf::Color::Rgba8(0xec, 0xd9, 0xa0)}), 1.5f);
}

// Grows one dragon by a level inside a frame's Update, as eating does.
struct GrowOnce : sf::Component {
    sf::Handle<Bot> who;
    bool done = false;
    void Update() override {
        Bot* b = who.Get();
        // Update runs every frame, so without done the dragon would gain a level on each of them.
        // A null handle returns before done is set, which GrowInNextFrame then reports as a
        // failure.
        if (done || !b) return;
        done = true;
        // The score comes first and is looked up from the level before LvlUp raises it; the other
        // order would add the next level's amount.
        b->AddScore(b->GetLevelManager()->MaxScoreOf(b->Level()), false);
        b->LvlUp();
    }
};

// The three pointers do not own anything: they point into the loaded scene and are of use only
// until TearDown unloads it.
struct Marks : arenatest::ArenaFixture {
    ArenaMarks* marks = nullptr;
    Player* player = nullptr;
    AggressiveBot* bot = nullptr;

    // The wait has to come before the bot is picked, because front() needs at least one
    // AggressiveBot in the scene.
    void SetUp() override {
        Start("beach", 4);
        Run(3.4);  // the bots are out
        marks = Find<ArenaMarks>();
        player = Find<Player>();
        ASSERT_TRUE(marks && player);
        bot = engine->FindObjectsOfType<AggressiveBot>().front();
    }
    // Grows who inside the next frame and steps it.
    void GrowInNextFrame(Bot& who) {
        auto& grower = engine->ActiveScene().CreateObject("Grower").AddComponent<GrowOnce>();
        grower.who = &who;
        engine->Step(1.0f / 60.0f);  // the component starts
        engine->Step(1.0f / 60.0f);  // and grows who in this frame's Update
        ASSERT_TRUE(grower.done);
    }
    // Counts what should be outlined, group 0 up to and including upToGroup, so 1 covers two
    // groups. Handles that no longer resolve and inactive objects are skipped, which keeps the
    // number comparable with EdibleMarksShown after something has been eaten.
    int ActiveEdibles(int upToGroup) const {
        int n = 0;
        auto& groups = *Find<ScoreManager>()->Targets;
        for (int g = 0; g <= upToGroup; ++g)
            for (auto& t : groups[static_cast<size_t>(g)].Targets)
                if (t && t->ActiveInHierarchy()) ++n;
        return n;
    }
};

TEST_F(Marks, EveryDragonShowsItsLevelAndTheFirstGroupIsOutlined) {
    for (auto* b : engine->FindObjectsOfType<Bot>()) {
        // The search for Bot also returns the player, which has a kind of its own; the others
        // start on the player's level and so are Equal.
        EXPECT_EQ(marks->KindShown(*b), b == player ? Kind::Player : Kind::Equal) << b->Name();
        ASSERT_NE(marks->BadgeText(*b), nullptr);
        EXPECT_EQ(*marks->BadgeText(*b), "1");
    }
    EXPECT_EQ(marks->EdibleMarksShown(), ActiveEdibles(0));
    auto& groups = *Find<ScoreManager>()->Targets;
    EXPECT_TRUE(marks->EdibleMarked(*groups[0].Targets.front().Get()));
    EXPECT_FALSE(marks->EdibleMarked(*groups[1].Targets.front().Get()));
}

TEST_F(Marks, TheOutlinesWearTheColourChosenForTheMapsGround) {
    const MapData map = LoadMapData(*engine, "beach");
    const sf::Color want = ArenaMarks::EdibleOutline({map.ground.color, map.ground.accent});
    int rings = 0;
    for (auto* shape : engine->FindObjectsOfType<sf::ShapeRenderer>(true))
        if (shape->gameObject().name == "EdibleMark") {
            EXPECT_EQ(shape->color, want);
            ++rings;
        }
    // The colour check sits inside a loop that would pass with no rings at all, so the count
    // proves that there was something to compare.
    EXPECT_GT(rings, 100);
}

TEST_F(Marks, ABotThatGrowsPastThePlayerIsMarkedDangerInThatFrame) {
    // The bot goes from level 0 to 1 while the player stays at 0, which turns Equal into Danger.
    GrowInNextFrame(*bot);
    EXPECT_EQ(bot->Level(), 1);
    EXPECT_EQ(marks->KindShown(*bot), Kind::Danger);
    EXPECT_EQ(*marks->BadgeText(*bot), "2");
    // The danger shape: a triangle badge and the ring of teeth, not the prey ring.
    bool teeth = false, preyRing = false, triangle = false;
    for (auto* shape : engine->FindObjectsOfType<sf::ShapeRenderer>())
        if (shape->gameObject().name == "Badge" && shape->color == ArenaMarks::DangerColor)
            triangle = shape->shape == sf::ShapeRenderer::Shape::Polygon && shape->points.size() == 3;
    for (auto* s : engine->FindObjectsOfType<sf::ShapeRenderer>())
        if (s->gameObject().name == "PreyRing" && s->gameObject().ActiveInHierarchy()) preyRing = true;
    for (auto* t : engine->FindObjectsOfType<ShapeStack>())
        if (t->gameObject().name == "DangerTeeth" && t->gameObject().ActiveInHierarchy()) teeth = true;
    EXPECT_TRUE(triangle);
    EXPECT_TRUE(teeth);
    EXPECT_FALSE(preyRing);
}

TEST_F(Marks, ThePlayerGrowingTurnsEqualsIntoPreyAndOutlinesTheNextGroup) {
    GrowInNextFrame(*player);
    // At level 1 the player outranks the bot at 0, and groups 0 and 1 are both edible, hence
    // ActiveEdibles(1) below.
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(marks->KindShown(*bot), Kind::Prey);
    EXPECT_EQ(*marks->BadgeText(*player), "2");
    EXPECT_EQ(marks->EdibleMarksShown(), ActiveEdibles(1));
}

}  // namespace
