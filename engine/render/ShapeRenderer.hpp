#pragma once
// A flat shape in the world: circle, ring, convex polygon, capsule or rectangle,
// filled with one colour. Lying on the ground plane (turned and scaled with the
// object: local x and z) or upright, facing the camera (local x and y). Sizes are in
// world units; the Animator's pose moves, scales and fades it.
//
// A shape small against its distance from the camera (under a tenth of it) and not
// flashing is drawn from a picture baked once per shape, colour, on-screen size and
// slant (Graphics::Bakes, quantised like ShapeStack's) as one textured rectangle; a
// large or near one is projected point by point each frame. Change fields freely:
// the key is made from them each frame.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/ShapeBakes.hpp"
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

    void OnEnable() override;

private:
    bool DrawBaked(WorldPass& pass, Vec3 center, Vec3 axisX, Vec3 axisY, Color c, float depth);
    uint64_t ShapeKey(Color c) const;
    // How far from its centre any outline point lies, in local units before scale.
    float Extent() const;

    Handle<Animator> animator;
    bool animatorLooked = false;
    bool hadAnimator = false;
    ShapeBakes::Hint bakeHint;
    SizeStep sizeStep;
};

}  // namespace sf
