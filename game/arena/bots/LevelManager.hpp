#pragma once
// The scene's level table (one row per dragon level; the last row is the top level) and
// the multipliers of the player's score pop-ups by arena-win count. Both are set by the
// scene builder from the map data before the first frame.
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/bots/Levels.hpp"

namespace skyfang {

class LevelManager : public sf::Component {
public:
    std::vector<::skyfang::Levels> Levels;
    std::vector<float> Multiplayer;

    int LevelCount() const { return static_cast<int>(Levels.size()); }
    int TopLevel() const { return LevelCount() - 1; }
    // MaxScore of a level, 0 outside the table.
    int MaxScoreOf(int level) const;
    float ScaleStepOf(int level) const;
};

}  // namespace skyfang
