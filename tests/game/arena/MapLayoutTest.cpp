#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

using namespace skyfang;

// Ground distance from a point to an obstacle's footprint (0 inside it).
float FootprintDistance(const MapObstacle& o, sf::Vec3 p) {
    const float dx = p.x - o.position.x, dz = p.z - o.position.z;
    if (o.shape != "box") return std::max(0.0f, std::hypot(dx, dz) - o.size.x / 2);
    // Into the box's own frame: undo its yaw about the vertical.
    const float a = -o.yaw * 3.14159265f / 180;
    const float lx = dx * std::cos(a) + dz * std::sin(a), lz = -dx * std::sin(a) + dz * std::cos(a);
    const float ox = std::max(0.0f, std::fabs(lx) - o.size.x / 2), oz = std::max(0.0f, std::fabs(lz) - o.size.z / 2);
    return std::hypot(ox, oz);
}

TEST(MapLayout, FootprintDistanceOfBoxesAndCylinders) {
    MapObstacle fence;
    fence.size = {24, 1.2f, 1};
    EXPECT_FLOAT_EQ(FootprintDistance(fence, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(FootprintDistance(fence, {0, 0, 3.5f}), 3);
    EXPECT_FLOAT_EQ(FootprintDistance(fence, {15, 0, 0}), 3);
    fence.yaw = 90;  // now long along z
    EXPECT_NEAR(FootprintDistance(fence, {0, 0, 11}), 0, 1e-4);
    EXPECT_NEAR(FootprintDistance(fence, {3.5f, 0, 0}), 3, 1e-4);
    MapObstacle silo;
    silo.shape = "cylinder";
    silo.size = {4, 7, 4};
    EXPECT_FLOAT_EQ(FootprintDistance(silo, {5, 0, 0}), 3);
}

// A dragon that starts beside a fence spends its first seconds pushing against it:
// every player spawn point of a shipped map has open ground all round it.
TEST(MapLayout, PlayerSpawnPointsStandClearOfScenery) {
    constexpr float Clearance = 8;  // about two seconds of flight at the slowest speed
    sf::Engine engine;
    for (const char* name : {"beach", "farm", "japan"}) {
        const MapData map = LoadMapData(engine, name);
        ASSERT_FALSE(map.spawnPointsPlayer.empty()) << name;
        for (const sf::Vec3& spawn : map.spawnPointsPlayer)
            for (const MapObstacle& o : map.obstacles)
                EXPECT_GE(FootprintDistance(o, spawn), Clearance)
                    << name << ": obstacle at (" << o.position.x << ", " << o.position.z << ") beside the spawn point ("
                    << spawn.x << ", " << spawn.z << ")";
    }
}

}  // namespace
