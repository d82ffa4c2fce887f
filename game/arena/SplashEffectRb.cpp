/*
 * Runs a splash piece through a repeating cycle. Creation gathers its parts and switches it off,
 * activation draws new velocities and starts the timer, and Update moves the parts until the timer
 * resets them.
 */
#include "game/arena/SplashEffectRb.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/ShapeRenderer.hpp"

namespace skyfang {

void SplashEffectRb::OnCreate() {
    if (rb.empty())
        for (auto* child : transform().Children()) rb.push_back({child->gameObject(), {}});
    for (auto* s : gameObject().GetComponentsInChildren<sf::ShapeRenderer>(true)) Mr.emplace_back(s);
    gameObject().SetActive(false);
}

void SplashEffectRb::OnEnable() {
    auto& rng = engine().random();
    for (auto& part : rb)
        part.velocity = {rng.Range(-minMaxForce, minMaxForce), rng.Range(-minMaxForce, minMaxForce),
                         rng.Range(-minMaxForce, minMaxForce)};
    StartRoutine(ReturnToPool());
}

void SplashEffectRb::Update() {
    const float dt = engine().time().deltaTime;
    for (auto& part : rb) {
        if (!part.object) continue;
        // A part launched upward at 5 stops rising after about 0.5 s (5 / 9.81), halfway through
        // the default lifetime.
        part.velocity.y -= gravity * dt;
        part.object->transform().localPosition += part.velocity * dt;
    }
}

sf::Routine SplashEffectRb::ReturnToPool() {
    co_await sf::Wait(lifetime);
    transform().localScale = {1, 1, 1};
    gameObject().SetActive(false);
    // OnEnable sets velocities but not positions, so without this reset the next burst would start
    // where this one ended.
    for (auto& part : rb) {
        part.velocity = {};
        if (part.object) part.object->transform().localPosition = {};
    }
}

}  // namespace skyfang
