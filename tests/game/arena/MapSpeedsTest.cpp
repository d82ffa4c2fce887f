// The shipped maps' speeds follow the genre's rules at every level: the player is as
// quick as the median bot of its level, a bigger dragon is never quicker than a smaller
// one, a hunter one level up is at most 1.2 times its prey, and the speed booster
// outruns every bot of the player's level.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/MapSpeeds.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

using namespace skyfang;

TEST(MapSpeeds, ShippedMapsGiveThePlayerAFairRaceAtEveryLevel) {
    sf::Engine engine;
    for (const char* name : {"beach", "farm", "japan"}) {
        const MapData map = LoadMapData(engine, name);
        const auto rows = MapSpeeds(map);
        ASSERT_EQ(rows.size(), map.levels.size()) << name;
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message() << name << " level " << r.level + 1);
            EXPECT_GT(r.player, 0);
            EXPECT_GE(r.player, r.medianBot);
            EXPECT_GT(r.boosted, r.fastestBot);
            if (r.level == 0) continue;
            const auto& smaller = rows[static_cast<size_t>(r.level - 1)];
            EXPECT_LE(r.player, smaller.player);
            EXPECT_LE(r.weakBot, smaller.weakBot);
            EXPECT_LE(r.strongBot, smaller.strongBot);
            EXPECT_LE(r.fastestBot, 1.2f * smaller.player) << "a hunter against the player one level down";
        }
    }
}

// The rules' own figures on a small table: the median follows the map's share of strong
// bots, and a speed table shorter than the level table keeps its last entry.
TEST(MapSpeeds, MedianFollowsTheStrongShareAndShortTablesKeepTheirLastSpeed) {
    MapData map;
    map.levels.resize(3);
    map.player.speed = {6, 5};
    map.bots.totalCount = 4;
    map.bots.speedWeakBots = {4, 3, 2};
    map.bots.speedStrongBots = {8, 7, 6};
    map.bots.percentWeakBotLevels = {25};  // one strong bot of four
    map.bots.percentWeakBotsDefault = 50;  // two of four: the median lies between
    const auto rows = MapSpeeds(map);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].medianBot, 6);
    EXPECT_FLOAT_EQ(rows[2].medianBot, 4);
    EXPECT_FLOAT_EQ(rows[2].player, 5);
    EXPECT_FLOAT_EQ(rows[2].boosted, 7.5f);
    EXPECT_FLOAT_EQ(rows[1].fastestBot, 7);
    map.bots.percentWeakBotsDefault = 75;
    EXPECT_FLOAT_EQ(MapSpeeds(map)[0].medianBot, 8);
}

}  // namespace
