/*
 * Eases the camera toward a target rebuilt on each update from the dragon's position, the offset
 * and the accumulated zoom. OnGrow changes only zoom, so a level-up moves the target and the
 * easing in AfterUpdate spreads the jump over the following frames.
 */
#include "game/arena/CameraRig.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

void CameraRig::OnCreate() {
    player = Arena().player;
    if (!player) return;
    // The distance set up in the scene replaces the default offset, which stays only when there is
    // no player.
    offset = transform().Position() - player->transform().Position();
    player->OnGrow().Add(this, &CameraRig::LevelUp);
}

void CameraRig::OnDestroy() {
    if (player) player->OnGrow().Remove(this, &CameraRig::LevelUp);
}

void CameraRig::AfterUpdate() {
    Bot* dragon = player.Get();
    sf::Camera* cam = GetComponent<sf::Camera>();
    if (!dragon) {
        if (cam) cam->seeThroughRadius = 0;
        return;
    }
    const sf::Vec3 p = dragon->transform().Position();
    const sf::Vec3 target{p.x + offset.x, p.y + offset.y + zoom, p.z + offset.z - zoom};
    // The clamp keeps a long frame from overshooting: at damping 10, a 0.02 s frame closes 0.2 of
    // the gap, and from 0.1 s on the camera lands on the target.
    const float t = sf::Clamp01(damping * engine().time().deltaTime);
    transform().SetPosition(sf::Vec3::Lerp(transform().Position(), target, t));
    if (cam && dragon->Eaten()) cam->seeThroughRadius = 0;
    else if (cam) {
        // The body at scale 1 is about 2.9 units long and flies a little above the ground.
        constexpr float BodyHeight = 0.8f, BodyRadius = 1.3f;
        const float s = std::fabs(dragon->transform().LossyScale().x);
        cam->seeThroughFocus = p + sf::Vec3{0, BodyHeight * s, 0};
        cam->seeThroughRadius = BodyRadius * s;
    }
}

void CameraRig::LevelUp() {
    if (!player) return;
    const int index = player->Level() - 1;
    // A level table longer than the zoom steps keeps the last zoom.
    if (index >= 0 && index < static_cast<int>(steps.size())) zoom += steps[static_cast<size_t>(index)];
}

}  // namespace skyfang
