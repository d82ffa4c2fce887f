#pragma once
// Spins a booster model about its own up axis, speed degrees a frame.
#include "engine/core/Component.hpp"

namespace skyfang {

class BoosterRotation : public sf::Component {
public:
    float speed = 0.1f;

    void Update() override;
};

}  // namespace skyfang
