/*
 * Bounds-checked lookups into the level table: a level below 0 or past the last row gives 0.
 */
#include "game/arena/bots/LevelManager.hpp"

namespace skyfang {

int LevelManager::MaxScoreOf(int level) const {
    return level >= 0 && level < LevelCount() ? Levels[static_cast<size_t>(level)].MaxScore : 0;
}

float LevelManager::ScaleStepOf(int level) const {
    return level >= 0 && level < LevelCount() ? Levels[static_cast<size_t>(level)].ScaleStep : 0.0f;
}

}  // namespace skyfang
