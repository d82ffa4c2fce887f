/*
 * Plays out a dragon's death when its OnDie event is raised. The routine triggers the animation,
 * detaches the model and removes the zone, then after half a second spawns the effect and destroys
 * the model and the dragon.
 */
#include "game/arena/abilities/Die.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/arena/bots/Bot.hpp"

namespace skyfang {

void Die::Initialization() {
    if (Bot* owner = Owner()) owner->OnDie().Add(this, &Die::OnDie);
}

void Die::OnDestroy() {
    if (Bot* owner = Owner(); owner && !owner->Destroyed()) owner->OnDie().Remove(this, &Die::OnDie);
}

void Die::OnDie() { StartRoutine(DieCoroutine()); }

sf::Routine Die::DieCoroutine() {
    Bot* owner = Owner();
    if (!owner) co_return;
    // Handles are kept because either object may be destroyed during the wait below, which a raw
    // pointer would not show.
    sf::Handle<sf::GameObject> dragon = &owner->gameObject();
    sf::Handle<sf::GameObject> model;
    if (auto* anim = owner->GetComponentInChildren<sf::Animator>(true)) {
        anim->SetTrigger("Die");
        model = &anim->gameObject();
        // The model stays where the dragon was eaten while it plays "Die".
        if (model.Get() != dragon.Get()) model->transform().SetParent(nullptr, true);
    }
    if (auto* zone = psZone.Get()) engine().Destroy(*zone);
    sf::Vec3 where = model ? model->transform().Position() : dragon->transform().Position();
    co_await sf::Wait(0.5f);

    // If the model is gone by now, the position read before the wait is used.
    if (model) where = model->transform().Position();
    sf::Engine& e = engine();
    if (sf::GameObject* fx = e.Instantiate(psDie, nullptr)) {
        fx->transform().SetPosition(where);
        // Used when the effect has no particle system to give a duration.
        float life = 1;
        if (auto* ps = fx->GetComponentInChildren<sf::ParticleSystem>(true)) {
            ps->Play();
            life = ps->main.duration;
        }
        // A timed removal of its own: the dragon is gone by then.
        e.Destroy(*fx, life);
    }
    // When the animator sits on the dragon itself, both handles name one object, and this check
    // keeps it from being destroyed twice.
    if (model && model.Get() != dragon.Get()) e.Destroy(*model);
    if (dragon) e.Destroy(*dragon);
}

}  // namespace skyfang
