#pragma once
// Something that adds to the frame's draw list: the world pass (order 0), each UI
// canvas (100 + its sorting order), overlays such as toasts and the ad overlay
// (1000 and up). Graphics calls Draw once per frame in ascending DrawOrder (equal
// orders keep the order they were added in). The layer is owned by its creator, who
// must RemoveLayer it before it dies.
#include "engine/core/Math.hpp"

namespace sf {

class DrawList;

struct DrawLayer {
    virtual ~DrawLayer();
    virtual int DrawOrder() const = 0;
    virtual void Draw(DrawList& list, Vec2 screenSize) = 0;
};

}  // namespace sf
