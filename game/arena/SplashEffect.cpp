/*
 * Fills the pool of splash pieces once at start and lends them out by their active state alone.
 * Take marks nothing, so a caller must activate the piece it got before calling again, or it
 * receives the same one.
 */
#include "game/arena/SplashEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/arena/ArenaDevice.hpp"
#include "game/arena/SplashEffectRb.hpp"

namespace skyfang {

void SplashEffect::OnStart() {
    const int n = ArenaDevice::IsLowMemory(engine()) ? LowMemoryCount : count;
    for (int i = 0; i < n; ++i) {
        sf::GameObject* copy = engine().templates().Instantiate(splashEffect, scene());
        if (!copy) {
            sf::Log::Warn("SplashEffect: no template '{}'; the arena has no splashes", splashEffect);
            return;
        }
        auto* piece = copy->GetComponent<SplashEffectRb>();
        // Covers a template that lacks the component.
        if (!piece) piece = &copy->AddComponent<SplashEffectRb>();
        splashEffects.emplace_back(piece);
    }
}

SplashEffectRb* SplashEffect::Take() const {
    for (auto& p : splashEffects)
        if (p && !p->gameObject().ActiveInHierarchy()) return p.Get();
    return nullptr;
}

}  // namespace skyfang
