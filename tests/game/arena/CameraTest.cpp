/*
 * Checks what the player's level does to the view: the camera's zoom and the height of the zone.
 * Both tests start a real match, let the countdown pass, raise the player level by level and then
 * step frames so the scene can follow.
 */
#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "game/arena/CameraRig.hpp"
#include "game/arena/ZoneMover.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"

namespace {

using namespace skyfang;

struct CameraTest : arenatest::ArenaFixture {
    // Gives the full score of the current level and then levels up, until level is reached. A
    // player already there is left as is, so calls with rising levels build on each other.
    void GrowPlayerTo(int level) {
        auto* player = Find<Player>();
        auto* levels = Find<LevelManager>();
        while (player->Level() < level) {
            player->AddScore(levels->MaxScoreOf(player->Level()), false);
            player->LvlUp();
        }
    }
};

TEST_F(CameraTest, ZoomStepsPerLevelAndFixedRotation) {
    Start("farm");
    auto* rig = Find<CameraRig>();
    ASSERT_TRUE(rig);
    // Set before any growth: three level-ups add 2 + 2 + 3 = 7, the zoom expected below.
    rig->steps = {2, 2, 3};
    const sf::Quat rotation = rig->transform().Rotation();
    Run(4.0);
    GrowPlayerTo(3);
    EXPECT_FLOAT_EQ(rig->zoom, 7);
    // The zoom value changes at once, but the rig needs time to move there.
    Run(2.0);
    EXPECT_EQ(rig->transform().Rotation(), rotation);
    // The rig settles at the player + offset, raised and pulled back by the zoom.
    const sf::Vec3 p = Find<Player>()->transform().Position();
    const sf::Vec3 c = rig->transform().Position();
    EXPECT_NEAR(c.y - p.y, rig->offset.y + 7, 0.5);
    EXPECT_NEAR(c.z - p.z, rig->offset.z - 7, 0.5);
}

TEST_F(CameraTest, ZoneHeightStopsGrowingAfterLevelThree) {
    Start("japan");
    auto* zone = Find<ZoneMover>();
    ASSERT_TRUE(zone);
    Run(4.0);
    // Indexed by level - 1: the height rises at levels 2 and 3, then stays at 1.2.
    const float expected[] = {0.2f, 0.4f, 1.2f, 1.2f, 1.2f};
    for (int level = 1; level <= 5; ++level) {
        GrowPlayerTo(level);
        Run(0.05);
        EXPECT_FLOAT_EQ(zone->coeffY, expected[level - 1]) << level;
    }
}

}  // namespace
