#pragma once
#include "engine/physics/Collider.hpp"

namespace sf {

// A box; its ground footprint turns with the object's heading.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    Footprint Shape(Vec3 scale) const override;
};

}  // namespace sf
