#pragma once
#include "engine/physics/Collider.hpp"

namespace sf {

// A capsule along one local axis (0 = X, 1 = Y, 2 = Z). Upright (Y) it stands on
// a circle; lying along X or Z its footprint is the box around it.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    Footprint Shape(Vec3 scale) const override;
};

}  // namespace sf
