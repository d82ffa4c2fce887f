/*
 * Adds a fixed turn each frame, multiplied on the right to stay local.
 */
#include "game/hangar/GlowRotation.hpp"

#include "engine/core/GameObject.hpp"

namespace skyfang {

void GlowRotation::Update() {
    auto& t = transform();
    t.localRotation = t.localRotation * sf::Quat::AxisAngle({0, 0, 1}, speed);
}

}  // namespace skyfang
