/*
 * The yaw ignores deltaTime, so the turning rate follows the frame rate.
 */
#include "game/arena/boosters/BoosterRotation.hpp"

#include "engine/core/Transform.hpp"

namespace skyfang {

void BoosterRotation::Update() { transform().localRotation = transform().localRotation * sf::Quat::Yaw(speed); }

}  // namespace skyfang
