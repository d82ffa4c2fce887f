#pragma once
// Clips the drawing and the pointer hits of its object's children to the object's
// rectangle (its screen bounding box). A ScrollRect puts one on its viewport.
#include "engine/core/Component.hpp"
#include "engine/ui/UiKinds.hpp"

namespace sf {

class RectMask : public Component {
public:
    RectMask() { AddKindBits(UiKind::RectMask); }
};

}  // namespace sf
