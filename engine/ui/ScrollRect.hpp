#pragma once
// A scroll view: dragging on it moves content (a child of viewport, by default its
// own object) horizontally and/or vertically; content stays within the viewport's
// edges (Clamped) or goes anywhere (Unrestricted). With inertia the content keeps
// gliding after release and slows down by decelerationRate per second. The
// viewport clips drawing and hits (a RectMask is added to it when clip is on).
//
// The normalised positions run 0..1: horizontal 0 shows the content's left edge, 1
// its right edge; vertical 0 its bottom, 1 its top. onBeginDrag, onDrag and
// onEndDrag carry the PointerEvent whose delta is the movement in screen pixels
// since the previous drag event; onValueChanged the normalised position.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {

class RectTransform;
struct Rect;

class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: its own object
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool clip = true;
    float scrollSensitivity = 40;  // canvas units per wheel notch
    Vec2 velocity;  // canvas units per second

    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;
    Event<Vec2> onValueChanged;

    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    Vec2 NormalizedPosition() const;
    void StopMovement() { velocity = {}; }
    // Moves the content the least that brings a screen rectangle (pixels, y down) of
    // it inside the viewport, margin pixels from its edges where it fits (the keyboard
    // focus moving onto an element scrolled out of sight).
    void ScrollIntoView(const Rect& screen, float margin = 8);
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(PointerEvent& e) override;
    void OnPointerDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    // The wheel scrolls a vertical view (up shows what is above) or else a horizontal one.
    void OnScroll(PointerEvent& e) override;
    void OnStart() override;
    void Update() override;

private:
    RectTransform* Viewport() const;
    struct Bounds { Vec2 viewMin, viewSize, contentMin, contentSize; };
    bool GetBounds(Bounds& b) const;
    void MoveContent(Vec2 canvasDelta);
    void Clamp();
    void SetAxis(int axis, float v);

    bool dragging = false;
    Vec2 lastNormalized{-1, -1};
};

}  // namespace sf
