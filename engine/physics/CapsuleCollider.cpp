/*
 * Projects a capsule on the ground: a box when it lies along X or Z, a circle for any other
 * direction.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

namespace sf {

Footprint CapsuleCollider::Shape(Vec3 s) const {
    const Vec3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    Footprint f;
    f.center = {center.x * s.x, center.z * s.z};
    if (direction == 0 || direction == 2) {
        const float r = std::fabs(radius) * (direction == 0 ? std::max(a.y, a.z) : std::max(a.x, a.y));
        // Height includes the round ends, so half of it never drops below the radius: height 0.5
        // with radius 0.5 gives 0.5, not 0.25.
        const float halfLength = std::max(std::fabs(height) * (direction == 0 ? a.x : a.z) * 0.5f, r);
        f.kind = Footprint::Kind::Box;
        f.halfExtents = direction == 0 ? Vec2{halfLength, r} : Vec2{r, halfLength};
        f.bottom = center.y * s.y - r;
        f.top = center.y * s.y + r;
        return f;
    }
    f.kind = Footprint::Kind::Circle;
    f.radius = std::fabs(radius) * std::max(a.x, a.z);
    const float halfHeight = std::max(std::fabs(height) * a.y * 0.5f, f.radius);
    f.bottom = center.y * s.y - halfHeight;
    f.top = center.y * s.y + halfHeight;
    return f;
}

}  // namespace sf
