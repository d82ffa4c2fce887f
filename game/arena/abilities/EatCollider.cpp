/*
 * Passes each trigger contact to the Bot found among its parents, then may switch its own collider
 * off and on, after CheckEat has dealt with the contact.
 */
#include "game/arena/abilities/EatCollider.hpp"

#include "engine/physics/Collider.hpp"
#include "game/arena/bots/Bot.hpp"

namespace skyfang {

void EatCollider::OnCreate() {
    bot = GetComponentInParent<Bot>();
    eatCollider = GetComponent<sf::Collider>();
}

void EatCollider::OnTriggerEnter(sf::Collider& other) {
    if (Bot* owner = bot.Get()) owner->CheckEat(other);
    if (!updateColliders) return;
    if (sf::Collider* own = eatCollider.Get()) {
        own->SetEnabled(false);
        own->SetEnabled(true);
    }
}

}  // namespace skyfang
