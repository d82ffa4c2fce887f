#pragma once
// The death of an eaten dragon: the model plays "Die" where it was and the zone ring
// goes; 0.5 s later the death effect bursts there and the dragon is removed. The effect
// removes itself after its duration, independently of the dragon.
#include <string>

#include "game/arena/abilities/Ability.hpp"

namespace skyfang {

class Die : public Ability {
public:
    std::string psDie = "PsDie";
    sf::Handle<sf::GameObject> psZone;

    void Initialization() override;
    void OnDie();
    virtual sf::Routine DieCoroutine();
    void OnDestroy() override;
};

}  // namespace skyfang
