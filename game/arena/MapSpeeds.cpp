/*
 * Works out one row of speeds per map level. The bot populations are rebuilt with
 * BotController::IsStrongBot, so the medians follow the same split into weak and strong bots as
 * that rule.
 */
#include "game/arena/MapSpeeds.hpp"

#include <algorithm>

#include "game/arena/BotController.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {
namespace {

// A speed table shorter than the level table keeps its last entry (as the dragons read it).
float At(const std::vector<float>& table, int level) {
    // Without this test, size() - 1 would wrap around to a huge index.
    if (table.empty()) return 0;
    // With three entries, level 1 reads entry 1 and level 5 reads entry 2.
    return table[std::min(static_cast<size_t>(level), table.size() - 1)];
}

// Takes a copy because it sorts. For 4, 2, 8, 6 the result is (4 + 6) / 2 = 5.
float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::vector<LevelSpeeds> MapSpeeds(const MapData& map) {
    // The default share is appended to a copy, so at least one population is tried per level.
    std::vector<float> shares = map.bots.percentWeakBotLevels;
    shares.push_back(map.bots.percentWeakBotsDefault);
    std::vector<LevelSpeeds> rows;
    for (int level = 0; level < static_cast<int>(map.levels.size()); ++level) {
        LevelSpeeds r;
        r.level = level;
        r.player = At(map.player.speed, level);
        r.boosted = r.player * Player::SpeedBoost;
        r.weakBot = At(map.bots.speedWeakBots, level);
        r.strongBot = At(map.bots.speedStrongBots, level);
        r.fastestBot = std::max(r.weakBot, r.strongBot);
        for (float share : shares) {
            std::vector<float> population;
            for (int i = 0; i < map.bots.totalCount; ++i)
                population.push_back(BotController::IsStrongBot(i, share, map.bots.totalCount) ? r.strongBot : r.weakBot);
            r.medianBot = std::max(r.medianBot, Median(population));
        }
        rows.push_back(r);
    }
    return rows;
}

}  // namespace skyfang
