#pragma once
#include "engine/physics/Collider.hpp"

namespace sf {

// A sphere: a circle on the ground, scaled by the largest axis of the scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Footprint Shape(Vec3 scale) const override;
};

}  // namespace sf
