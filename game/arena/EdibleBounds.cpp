/*
 * Measures how far an object's drawn shapes reach from its origin on the ground and turns that
 * into a box size. Of starts Grow at the object, and Grow calls itself for each child, carrying
 * down the position and scale gathered so far. All calls widen the same extent, which holds half
 * sizes until Of doubles it.
 */
#include "game/arena/EdibleBounds.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "game/arena/bots/ShapeStack.hpp"

namespace skyfang::EdibleBounds {
namespace {

// Half extents on local x and z of one shape.
sf::Vec2 HalfExtent(const sf::ShapeRenderer& s) {
    using Shape = sf::ShapeRenderer::Shape;
    switch (s.shape) {
        case Shape::Circle:
        case Shape::Ring: return {s.radius, s.radius};
        case Shape::Capsule: return {s.radius, s.length * 0.5f};
        case Shape::Rectangle: return {s.rectSize.x * 0.5f, s.rectSize.y * 0.5f};
        case Shape::Polygon: {
            sf::Vec2 e;
            // The reach is taken from the shape's origin, not between its ends: points with x from
            // -1 to 3 give a half extent of 3.
            for (auto p : s.points) e = {std::max(e.x, std::fabs(p.x)), std::max(e.y, std::fabs(p.y))};
            return e;
        }
    }
    return {};
}

void Grow(const sf::Transform& t, sf::Vec2 base, sf::Vec2 scale, sf::Vec2& extent) {
    for (auto* s : t.gameObject().GetComponents<sf::ShapeRenderer>()) {
        sf::Vec2 h = HalfExtent(*s);
        // Upright shapes stand on their x; take their width for both ground axes.
        if (!s->onGround) h = {h.x, h.x};
        sf::Vec2 c = base + sf::Vec2{s->offset.x, s->offset.z};
        // The extent is symmetric about the object's origin, so a shape off to one side widens
        // both: centre x 2 with half width 0.5 gives 2.5, a box 5 wide.
        extent.x = std::max(extent.x, std::fabs(c.x) + h.x * scale.x);
        extent.y = std::max(extent.y, std::fabs(c.y) + h.y * scale.y);
    }
    for (auto* s : t.gameObject().GetComponents<ShapeStack>()) {
        sf::Vec2 h = s->HalfExtent();
        sf::Vec2 c = base + sf::Vec2{s->offset.x, s->offset.z};
        extent.x = std::max(extent.x, std::fabs(c.x) + h.x * scale.x);
        extent.y = std::max(extent.y, std::fabs(c.y) + h.y * scale.y);
    }
    for (auto* child : t.Children()) {
        // The second component of these ground vectors is local z, so it takes the child's z scale
        // and z position.
        sf::Vec2 s{scale.x * child->localScale().x, scale.y * child->localScale().z};
        sf::Vec2 b = base + sf::Vec2{child->localPosition().x * scale.x, child->localPosition().z * scale.y};
        Grow(*child, b, s, extent);
    }
}

}  // namespace

sf::Vec3 Of(const sf::GameObject& obj) {
    sf::Vec2 extent;
    // Starting from scale 1 leaves out the object's own scale, which keeps the result in local
    // units.
    Grow(obj.transform(), {}, {1, 1}, extent);
    // An object with no shapes still gets a box of 0.2 by 1 by 0.2.
    return {std::max(0.2f, extent.x * 2), 1.0f, std::max(0.2f, extent.y * 2)};
}

}  // namespace skyfang::EdibleBounds
