/*
 * Turns the owner's OnGrow event into a visible change of size. Initialization sets the starting
 * scale and finds the level table; each later event then adds a step to that scale, so the size is
 * the sum of all steps so far.
 */
#include "game/arena/abilities/Grow.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/LevelManager.hpp"

namespace skyfang {

void Grow::Initialization() {
    Bot* owner = Owner();
    if (!owner) return;
    owner->OnGrow().Add(this, &Grow::OnGrow);
    owner->transform().localScale = sf::Vec3{startScale, startScale, startScale};
    levelManager = owner->Arena().levels;
}

void Grow::OnDestroy() {
    if (Bot* owner = Owner()) owner->OnGrow().Remove(this, &Grow::OnGrow);
}

void Grow::OnGrow() {
    Bot* owner = Owner();
    if (!owner) return;
    if (sf::GameObject* fx = engine().Instantiate(psLevelUp, &transform())) {
        fx->transform().localPosition = {};
        // An effect without a particle system is removed after this one second.
        float life = 1;
        if (auto* ps = fx->GetComponentInChildren<sf::ParticleSystem>(true)) {
            ps->Play();
            life = ps->main.duration;
        }
        engine().Destroy(*fx, life);
    }
    float step = levelManager ? levelManager->ScaleStepOf(owner->Level()) : 0.0f;
    owner->transform().localScale += sf::Vec3{step, step, step};
    // Returning below the threshold also keeps the index from going negative. With the threshold
    // at 8, level 8 uses entry 0 and level 9 entry 1; past the last entry the radius stays as it
    // is.
    if (!IsPlayer() || owner->Level() < levelChangeEatCollider) return;
    size_t i = static_cast<size_t>(owner->Level() - levelChangeEatCollider);
    auto* trigger = eatCollider.Get();
    if (trigger && i < newRadiusEatCollider.size()) {
        trigger->radius = newRadiusEatCollider[i];
        trigger->SyncTransform();
    }
}

}  // namespace skyfang
