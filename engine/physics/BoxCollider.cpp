/*
 * Scales a box into a Footprint; a negative scale mirrors the centre but keeps extents positive:
 * size 2 at scale -3 gives half extent 3.
 */
#include "engine/physics/BoxCollider.hpp"

#include <cmath>

namespace sf {

Footprint BoxCollider::Shape(Vec3 s) const {
    Footprint f;
    f.kind = Footprint::Kind::Box;
    f.center = {center.x * s.x, center.z * s.z};
    f.halfExtents = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
    const float halfHeight = std::fabs(size.y * s.y) * 0.5f;
    f.bottom = center.y * s.y - halfHeight;
    f.top = center.y * s.y + halfHeight;
    return f;
}

}  // namespace sf
