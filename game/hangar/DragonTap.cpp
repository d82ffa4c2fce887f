#include "game/hangar/DragonTap.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Animator.hpp"

namespace skyfang {

void DragonTap::OnPointerDown(sf::PointerEvent&) {
    // The model is replaced when the showcase changes: look for its animator each time.
    auto* animator = gameObject().GetComponentInChildren<sf::Animator>();
    if (!animator || animator->GetInteger(motionName) != 1) return;
    animator->SetInteger(motionName, 0);
    animator->SetTrigger("Hit");
    StartRoutine(BackOn(animator));
}

sf::Routine DragonTap::BackOn(sf::Handle<sf::Animator> animator) {
    reacting = true;
    co_await sf::Wait(1);
    reacting = false;
    if (auto* a = animator.Get()) a->SetInteger(motionName, 1);
}

}  // namespace skyfang
