#pragma once
// Helpers of the arena templates (ArenaTemplates*.cpp): the looks of dragons and of
// edible objects, shared by the template factories.
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {
class GameObject;
class Scene;
class Transform;
class Engine;
}

namespace skyfang {
class ShapeStack;
}

namespace skyfang::ArenaParts {

// A colour made lighter (k > 1, towards white) or darker (k < 1).
sf::Color Shade(sf::Color c, float k);
// The parts of the dragon of a level index in its body colour (about 2.9 units long).
void DragonLook(ShapeStack& stack, int index, sf::Color body);
sf::GameObject& MakeDragonModel(sf::Scene& scene, sf::Transform* parent, int index, sf::Color body);
// Registers the edible objects and cars (ArenaTemplatesProps.cpp).
void RegisterProps(sf::Engine& engine);

}  // namespace skyfang::ArenaParts
