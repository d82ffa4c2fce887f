#pragma once
// The leader's crown: a copy of coronaPrefab above the dragon, shown while the
// leaderboard says this dragon leads (IsTheBest), spinning speed degrees per frame.
#include <string>

#include "game/arena/abilities/Ability.hpp"

namespace skyfang {

class Corona : public Ability {
public:
    float speed = 2;
    std::string coronaPrefab = "Crown";

    sf::GameObject* CoronaObject() const { return corona.Get(); }
    void SetCorona(bool active);

    void Initialization() override;
    void Update() override;
    void OnDestroy() override;

private:
    sf::Handle<sf::GameObject> corona;
};

}  // namespace skyfang
