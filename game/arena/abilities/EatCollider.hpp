#pragma once
// The trigger through which a dragon eats edible objects (layer "EatCollider", which
// meets only "Item"). With updateColliders it turns itself off and on after each
// contact, so objects still inside enter again next step: one that became edible after
// a level-up is eaten without leaving and coming back.
#include "engine/core/Component.hpp"

namespace skyfang {

class Bot;

class EatCollider : public sf::Component {
public:
    bool updateColliders = false;

    void OnCreate() override;
    void OnTriggerEnter(sf::Collider& other) override;

private:
    sf::Handle<Bot> bot;
    sf::Handle<sf::Collider> eatCollider;
};

}  // namespace skyfang
