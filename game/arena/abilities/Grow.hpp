#pragma once
// Makes the dragon larger on every level-up: plays the level-up effect, adds the new
// level's ScaleStep to each axis of the scale and, for the player from
// levelChangeEatCollider on, widens the eat trigger (newRadiusEatCollider by level).
#include <string>
#include <vector>

#include "game/arena/abilities/Ability.hpp"

namespace sf { class CapsuleCollider; }

namespace skyfang {

class LevelManager;

class Grow : public Ability {
public:
    std::string psLevelUp = "PsLevelUp";
    float startScale = 1;
    sf::Handle<sf::CapsuleCollider> eatCollider;
    std::vector<float> newRadiusEatCollider;
    int levelChangeEatCollider = 8;

    void Initialization() override;
    void OnGrow();
    void OnDestroy() override;

private:
    sf::Handle<LevelManager> levelManager;
};

}  // namespace skyfang
