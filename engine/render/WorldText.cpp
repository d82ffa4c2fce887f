#include "engine/render/WorldText.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {

void WorldText::Collect(WorldPass& pass) {
    if (text.empty()) return;
    Vec2 at;
    float depth = 0;
    if (!pass.Project(transform().Position() + offset, at, depth)) return;
    TextStyle style;
    style.font = font;
    style.size = height / pass.WorldPerPixel(depth);
    style.color = color;
    style.outline = outline;
    style.bold = bold;
    style.align = TextAlign::MiddleCenter;
    if (const Animator* anim = FindAnimator()) style.color.a *= anim->Pose().alpha;
    if (style.size < minPixelSize || style.color.a <= 0) return;
    // The size follows the camera continuously; rendering every size would make a new
    // face and new lines each frame.
    const float wanted = style.size;
    style.size = QuantisedTextSize(wanted);
    style.scale = wanted / style.size;
    // A zero-sized box with centred alignment centres the text on the point.
    pass.Begin(depth, sortingOrder).Text({at.x, at.y, 0, 0}, text, style);
    pass.End();
}

}  // namespace sf
