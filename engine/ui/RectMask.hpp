#pragma once
// Clips the drawing and the pointer hits of its object's children to the object's
// rectangle (its screen bounding box). A ScrollRect puts one on its viewport.
#include "engine/core/Component.hpp"

namespace sf {

class RectMask : public Component {};

}  // namespace sf
