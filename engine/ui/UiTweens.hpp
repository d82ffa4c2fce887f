#pragma once
// Tween one-liners for UI values, on the Tweens service of the element's engine
// (an inactive handle when there is none). Each is linked to its component (it dies
// with it) and keyed by it (Tweens::Kill(&component) stops them).
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace sf {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Text;

Tween DoFillAmount(Image& image, float to, float duration);
Tween DoFade(Graphic& graphic, float alpha, float duration);  // Image or Text
Tween DoFade(CanvasGroup& group, float alpha, float duration);
Tween DoColor(Graphic& graphic, Color to, float duration);
Tween DoAnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween DoSizeDelta(RectTransform& rect, Vec2 to, float duration);
Tween DoHorizontalNormalizedPos(ScrollRect& scroll, float to, float duration);
Tween DoVerticalNormalizedPos(ScrollRect& scroll, float to, float duration);

}  // namespace sf
