/*
 * Eases the camera towards a point above and behind the player's dragon, and moves that point
 * further off as the dragon grows.
 */
#include "game/arena/CameraRig.hpp"

#include "engine/core/Engine.hpp"
#include "game/arena/ArenaFind.hpp"
#include "game/arena/bots/Bot.hpp"

namespace skyfang {

void CameraRig::OnCreate() {
    player = FindPlayerDragon(engine());
    if (!player) return;
    offset = transform().Position() - player->transform().Position();
    player->OnGrow().Add(this, &CameraRig::LevelUp);
}

void CameraRig::OnDestroy() {
    if (player) player->OnGrow().Remove(this, &CameraRig::LevelUp);
}

void CameraRig::AfterUpdate() {
    if (!player) return;
    const sf::Vec3 p = player->transform().Position();
    // Zoom raises y and lowers z alike: with an offset of (0, 12, -15), a zoom of 2 aims at (0,
    // 14, -17) from the player.
    const sf::Vec3 target{p.x + offset.x, p.y + offset.y + zoom, p.z + offset.z - zoom};
    // The clamp keeps a long frame from overshooting: at damping 10, 0.02 s closes a fifth of the
    // gap, 0.1 s or more all of it.
    const float t = sf::Clamp01(damping * engine().time().deltaTime);
    transform().SetPosition(sf::Vec3::Lerp(transform().Position(), target, t));
}

void CameraRig::LevelUp() {
    if (!player) return;
    const int index = player->Level() - 1;
    // A level table longer than the zoom steps keeps the last zoom.
    if (index >= 0 && index < static_cast<int>(steps.size())) zoom += steps[static_cast<size_t>(index)];
}

}  // namespace skyfang
