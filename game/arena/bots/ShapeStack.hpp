#pragma once
// How dragons and edible objects are drawn: a stack of flat convex parts (their
// outlines in local x/z units, each at a height above the object) drawn in list order
// as one item at the object's depth, so the parts of one thing always overlap the same
// way. Parts turn with the object's heading and scale with its scale. The Animator on
// the object or a parent moves the whole stack ("Move" bobs, "Eating" pulses, "Die"
// shrinks and fades); wing parts flap while "Move" is set. HalfExtent and the look's
// key are cached by the number of parts: call LookChanged() after changing parts in
// place.
//
// A still stack (not flapping, fading or flashing) is drawn from a picture baked once
// per look, on-screen size and slant (sf::ShapeBakes, quantised to about 3 % of size
// and 1/64 of slant), as one textured rectangle; the others draw their parts as
// triangles each frame. A stack with a see-through box (WorldDrawable) fades while the
// box hides the camera's focus.
#include <vector>

#include <cstdint>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ShapeBakes.hpp"
#include "engine/render/WorldDrawable.hpp"

namespace sf { class Animator; }

namespace skyfang {

class ShapeStack : public sf::WorldDrawable {
public:
    struct Part {
        std::vector<sf::Vec2> points;  // convex, in order, local (x, z)
        sf::Color color;
        float height = 0;              // local y
        int wing = 0;                  // -1 left wing, 1 right wing: flaps about x = 0
    };
    std::vector<Part> parts;
    sf::Vec3 offset;                   // world units from the object's position
    float flapSpeed = 10;

    Part& Add(std::vector<sf::Vec2> points, sf::Color color, float height = 0, int wing = 0);
    // Half the footprint on local x and z, unscaled.
    sf::Vec2 HalfExtent() const;
    void LookChanged() { lookParts = static_cast<size_t>(-1); extentParts = static_cast<size_t>(-1); }

    static std::vector<sf::Vec2> Ellipse(sf::Vec2 centre, float rx, float rz, int segments = 14);
    static std::vector<sf::Vec2> Box(sf::Vec2 centre, sf::Vec2 half, float degrees = 0);
    static std::vector<sf::Vec2> Polygon(std::vector<sf::Vec2> points, sf::Vec2 shift = {});

    void Collect(sf::WorldPass& pass) override;

    void OnEnable() override;

private:
    uint64_t LookKey() const;
    bool HasWings() const;
    bool DrawBaked(sf::WorldPass& pass, sf::ShapeBakes& bakes, sf::Vec2 at, const sf::Vec2 axes[3], float depth);

    sf::Handle<sf::Animator> animator;
    bool animatorLooked = false;
    bool hadAnimator = false;
    std::vector<sf::Vertex> verts;
    std::vector<uint32_t> idx;
    mutable sf::Vec2 extent;
    mutable float tallest = 0;
    mutable size_t extentParts = static_cast<size_t>(-1);
    mutable uint64_t lookKey = 0;
    mutable bool wings = false;
    mutable size_t lookParts = static_cast<size_t>(-1);
    sf::ShapeBakes::Hint bakeHint;
    sf::SizeStep sizeStep;
};

}  // namespace skyfang
