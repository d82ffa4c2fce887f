#pragma once
// What a collider occupies: a circle or a box on the ground plane, in the body's
// frame (already scaled), between two heights relative to the object's position.
#include "engine/core/Math.hpp"

namespace sf {

struct Footprint {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;       // ground-plane offset (world x, z) from the object
    Vec2 halfExtents;  // boxes
    float radius = 0;  // circles
    float bottom = 0;  // heights relative to the object's y
    float top = 0;
    bool operator==(const Footprint&) const = default;
};

}  // namespace sf
