/*
 * Shows a splash where the player eats and colours the zone ring once at the start. The owner's
 * OnEat event leads to CreateSplashEffect, which takes a piece from the arena's shared pool,
 * places, tints and enlarges it. The isSplashEffect flag links it to ClearSplashFlag: one sets it,
 * the other clears it.
 */
#include "game/arena/abilities/Eat.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "game/arena/SplashEffect.hpp"
#include "game/arena/SplashEffectRb.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/config/ColorSettings.hpp"

namespace skyfang {

void Eat::Initialization() {
    Bot* owner = Owner();
    if (!owner) return;
    splash = owner->Arena().splash;
    owner->OnEat().Add(this, &Eat::CreateSplashEffect);
    TintZone();
    if (IsPlayer()) StartRoutine(ClearSplashFlag());
}

void Eat::OnDestroy() {
    if (Bot* owner = Owner()) owner->OnEat().Remove(this, &Eat::CreateSplashEffect);
}

void Eat::TintZone() {
    sf::GameObject* zone = psZone.Get();
    if (!zone) return;
    sf::Color c = Owner()->Color();
    // Only direct children are tinted, and each shape keeps its own alpha.
    for (auto* child : zone->transform().Children())
        for (auto* shape : child->gameObject().GetComponents<sf::ShapeRenderer>()) shape->color = c.WithAlpha(shape->color.a);
}

sf::Routine Eat::ClearSplashFlag() {
    // The flag drops every frame from the first second on: at most one splash per frame.
    co_await sf::Wait(1.0f);
    // The flag starts false, so one splash can appear before this loop begins; it then blocks
    // others until the first clearing.
    for (;;) {
        isSplashEffect = false;
        co_await sf::NextFrame();
    }
}

void Eat::CreateSplashEffect(sf::Transform& item) {
    if (!IsPlayer() || isSplashEffect) return;
    SplashEffect* pool = splash.Get();
    SplashEffectRb* piece = pool ? pool->Take() : nullptr;
    // Leaving before the flag is set means that an empty pool does not use up the frame's splash.
    if (!piece) return;
    piece->gameObject().SetActive(true);
    piece->transform().SetPosition(item.Position());
    const auto& colors = engine().resources().Load<ColorSettings>(ColorSettings::Resource);
    if (const ColorData* row = colors.Match(item.gameObject().name); row && !row->color.empty()) {
        for (auto& mr : piece->Mr)
            if (auto* shape = mr.Get()) {
                // Each shape draws its own colour. The pick indexes the row, so the row must not
                // be empty, as checked above.
                int pick = engine().random().Range(0, static_cast<int>(row->color.size()));
                shape->color = row->color[static_cast<size_t>(pick)];
            }
    }
    float grow = static_cast<float>(Owner()->Level()) / 10.0f;
    piece->transform().localScale += sf::Vec3{grow, grow, grow};
    isSplashEffect = true;
}

}  // namespace skyfang
