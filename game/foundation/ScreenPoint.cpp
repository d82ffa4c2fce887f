/*
 * Projects a world point through the main camera. With a camera, out is written even for a point
 * behind it, so callers must check the result.
 */
#include "game/foundation/ScreenPoint.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"

namespace skyfang {

bool ScreenOf(sf::Engine& engine, sf::Vec3 world, sf::Vec2& out) {
    auto* g = engine.Get<sf::Graphics>();
    auto* cam = g ? g->MainCamera() : nullptr;
    if (!cam) return false;
    const sf::Vec3 s = cam->WorldToScreen(world);
    out = {s.x, s.y};
    return s.z > 0;
}

}  // namespace skyfang
