#pragma once
// The size of an edible object's trigger box: the ground footprint of the shapes that
// draw it (its own and its children's), in the object's local units, so the box
// scales with the object like its look.
#include "engine/core/Math.hpp"

namespace sf { class GameObject; }

namespace skyfang::EdibleBounds {

// (width x, height 1, depth z), at least 0.2 on each ground axis.
sf::Vec3 Of(const sf::GameObject& obj);

}  // namespace skyfang::EdibleBounds
