#pragma once
// The dragon-eats-dragon trigger. It sits on the layer "BotCollider", which meets only
// itself, so two dragons touching produce one enter on each side and at most one of
// them eats (strictly higher level). A victim already eaten is not eaten again.
// A kill is told to the kill feed (both names), then the player's kill scores its
// KillerCoins, then the victim's OnDie is raised.
#include "engine/core/Component.hpp"

namespace skyfang {

class Bot;
class KillController;

class BotCollider : public sf::Component {
public:
    // Eats the dragon of other (or its parents) when the owner's level is higher.
    void EatBot(sf::Collider& other);

    void OnCreate() override;
    void OnTriggerEnter(sf::Collider& other) override;

private:
    sf::Handle<Bot> bot;
    bool isPlayer = false;
    sf::Handle<KillController> killController;  // the scene's kill feed, when it has one
};

}  // namespace skyfang
