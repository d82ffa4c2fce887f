/*
 * Keeps the zone ring trailing the player and sized to it. OnCreate records offset and scale
 * before OnStart detaches the ring, and AfterUpdate then closes part of the gap each frame. The
 * player's OnGrow event leads to Rescale.
 */
#include "game/arena/ZoneMover.hpp"

#include "engine/core/Engine.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

void ZoneMover::OnCreate() {
    player = Arena().player;
    if (player) {
        offset = transform().Position() - player->transform().Position();
        player->OnGrow().Add(this, &ZoneMover::LevelUp);
    }
    startScale = transform().localScale;
}

void ZoneMover::OnDestroy() {
    if (player) player->OnGrow().Remove(this, &ZoneMover::LevelUp);
}

void ZoneMover::OnStart() { transform().SetParent(nullptr, true); }

void ZoneMover::AfterUpdate() {
    if (!player) return;
    const sf::Vec3 p = player->transform().Position();
    const sf::Vec3 target{p.x + offset.x, p.y + offset.y + coeffY, p.z + offset.z};
    // With damping 10, a 0.02 s frame covers 0.2 of the gap; the clamp stops long frames from
    // overshooting.
    const float t = sf::Clamp01(damping * engine().time().deltaTime);
    transform().SetPosition(sf::Vec3::Lerp(transform().Position(), target, t));
}

void ZoneMover::LevelUp() { StartRoutine(Rescale()); }

sf::Routine ZoneMover::Rescale() {
    co_await sf::EndOfFrame();
    if (!player) co_return;
    // Attached for a moment, the ring takes startScale relative to the grown player; detaching
    // with the world transform kept preserves that size.
    transform().SetParent(&player->transform(), true);
    transform().localScale = startScale;
    transform().SetParent(nullptr, true);
    const int level = player->Level();
    if (level <= 3) coeffY *= static_cast<float>(level);
}

}  // namespace skyfang
