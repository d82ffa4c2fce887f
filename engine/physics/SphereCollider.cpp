/*
 * Flattens a sphere to a ground circle with a vertical span.
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

namespace sf {

Footprint SphereCollider::Shape(Vec3 s) const {
    Footprint f;
    f.kind = Footprint::Kind::Circle;
    f.center = {center.x * s.x, center.z * s.z};
    // Mirrored scales still give a positive radius: 0.5 at (1, -3, 2) becomes 1.5.
    f.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    f.bottom = center.y * s.y - f.radius;
    f.top = center.y * s.y + f.radius;
    return f;
}

}  // namespace sf
