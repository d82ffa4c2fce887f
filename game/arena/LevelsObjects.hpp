#pragma once
// Marks the container of a map's edible objects: child i of this object holds the
// objects of group i (ScoreManager turns them into edible groups).
#include "engine/core/Component.hpp"

namespace skyfang {

class LevelsObjects : public sf::Component {};

}  // namespace skyfang
