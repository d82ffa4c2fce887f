#pragma once
// The rectangle of a UI element, placed in its parent's rectangle as a "scale with
// screen size" UI does it. Units are canvas units (the 1280 x 720 reference scaled to
// the screen), x to the right and y UP, like the design tools the layouts come from:
// anchor (0, 0) is the parent's lower-left corner and (1, 1) its upper-right one.
//
//   anchor span   = parent rect between anchorMin and anchorMax
//   size          = span size + sizeDelta
//   pivot point   = span origin + span size * pivot + anchoredPosition
//                   (+ the Transform's localPosition x/y, so transform tweens move UI too)
//   own space     = origin at the pivot point, turned by the Transform's local z angle
//                   (counter-clockwise) and scaled by its localScale x/y.
//
// An object under a canvas without a RectTransform takes its parent's rectangle.
// The canvas object's own rectangle is the whole screen.
#include "engine/core/Component.hpp"
#include "engine/ui/UiKinds.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Affine2.hpp"

namespace sf {

class Canvas;

class RectTransform : public Component {
public:
    RectTransform() { AddKindBits(UiKind::RectTransform); }
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // Where a rect lands inside a parent of parentSize whose own origin is at parentPivot.
    struct Placement {
        Vec2 size;
        Affine2 local;  // own space -> parent's own space
    };
    Placement Place(Vec2 parentSize, Vec2 parentPivot) const;

    // Size in canvas units, through the parent chain.
    Vec2 Size() const;
    // The rectangle in own space: (-pivot * size, size), y up.
    Rect LocalRect() const;
    // Own space -> screen pixels.
    Affine2 LocalToScreen() const;
    // The screen-pixel bounding box (y down).
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screen) const { return LocalToScreen().Inverse().Apply(screen); }
    bool ContainsScreenPoint(Vec2 screen) const;
    // The canvas this element belongs to (the nearest on it or its parents).
    Canvas* GetCanvas() const;
    RectTransform* ParentRect() const;

    // Shorthands for code-built layouts.
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    void SetAnchor(Vec2 both) { anchorMin = anchorMax = both; }
    // Fills the parent, inset by margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size along one axis keeping the anchors (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);
};

// The rectangle an object gives its children: size, own origin (pivot) and the map
// from its own space to the screen.
struct RectFrame {
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Affine2 toScreen;
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};
// The frame of obj inside its parent's frame (with or without a RectTransform).
RectFrame ChildFrame(const GameObject& obj, const RectFrame& parent);
// The frame of obj through its parent chain up to its canvas.
RectFrame FrameOf(const GameObject& obj);
// The screen bounding box of a local rectangle.
Rect ScreenBounds(const Affine2& toScreen, const Rect& local);

}  // namespace sf
