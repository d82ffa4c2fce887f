#pragma once
// A flat shape in the world: circle, ring, convex polygon, capsule or rectangle,
// filled with one colour. Lying on the ground plane (turned and scaled with the
// object: local x and z) or upright, facing the camera (local x and y). Sizes are in
// world units; the Animator's pose moves, scales and fades it.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/WorldDrawable.hpp"

namespace sf {

class ShapeRenderer : public WorldDrawable {
public:
    enum class Shape { Circle, Ring, Polygon, Capsule, Rectangle };

    Shape shape = Shape::Circle;
    Color color = Color::White();
    float radius = 0.5f;          // circle, ring (outer), capsule (half its width)
    float innerRadius = 0.4f;     // ring
    float length = 1;             // capsule: end to end, along local z (ground) or y (upright)
    Vec2 rectSize{1, 1};          // rectangle
    std::vector<Vec2> points;     // polygon, local (x, z) or (x, y), convex, in order
    bool onGround = true;
    Vec3 offset;                  // world units from the object's position
    int segments = 40;

    void Collect(WorldPass& pass) override;

    // The outline in local 2D units, before scale and rotation (for tests and tools).
    std::vector<Vec2> Outline(float outerRadius) const;
};

}  // namespace sf
