#pragma once
// Where a world point shows on screen through the main camera (the tutorial's pointers,
// the built-in player's drags): false when there is no camera or the point lies behind it.
#include "engine/core/Math.hpp"

namespace sf { class Engine; }

namespace skyfang {

bool ScreenOf(sf::Engine& engine, sf::Vec3 world, sf::Vec2& out);

}  // namespace skyfang
