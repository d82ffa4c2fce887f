/*
 * Keeps a number within two limits and mirrors it into the anchors of a fill and a handle. Pointer
 * input becomes a 0..1 fraction along the slider's rectangle, key input a step, and both end in
 * SetValue, which raises onValueChanged. OnEnable and AfterUpdate clamp the value again and redraw
 * without raising it.
 */
#include "engine/ui/Slider.hpp"

#include <cmath>

#include "engine/ui/RectTransform.hpp"

namespace sf {

float Slider::Clamped(float v) const {
    const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    if (std::isnan(v)) v = lo;  // a 0/0 progress from the caller reads as empty
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float old = value;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so a drag that stays within one whole number, or
    // pushes past a limit, raises nothing.
    if (value != old) onValueChanged.Raise(value);
}

bool Slider::OnMove(Vec2 dir) {
    if (!IsInteractable()) return false;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float along = vertical ? -dir.y : dir.x;  // screen y grows downwards
    if (along == 0) return false;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) along = -along;
    const float range = maxValue - minValue;
    float step = range / 10;
    // A whole-number range of 0..5 gives 0.5, raised to 1, since a smaller step could round back
    // to the old value; 0..100 steps by 10.
    if (wholeNumbers) step = std::fmax(1.0f, std::round(step));
    SetValue(value + (along > 0 ? step : -step));
    // Also true at a limit where the value stayed put, so the press still counts as used.
    return true;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnBeginDrag(PointerEvent&) {}

void Slider::OnPointerDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const RectFrame f = FrameOf(gameObject());
    // In own space the pivot is the origin and y points up. At width 200 and a centred pivot, r.x
    // is -100, so p.x = 50 gives 0.75, or 0.25 from right to left. A pointer beyond the ends is
    // clamped by SetNormalizedValue.
    const Vec2 p = f.toScreen.Inverse().Apply(screen);
    const Rect r = f.LocalRect();
    if (r.w <= 0 || r.h <= 0) return;
    float n = 0;
    switch (direction) {
        case Direction::LeftToRight: n = (p.x - r.x) / r.w; break;
        case Direction::RightToLeft: n = 1 - (p.x - r.x) / r.w; break;
        case Direction::BottomToTop: n = (p.y - r.y) / r.h; break;
        case Direction::TopToBottom: n = 1 - (p.y - r.y) / r.h; break;
    }
    SetNormalizedValue(n);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        float& start = horizontal ? lo.x : lo.y;
        float& end = horizontal ? hi.x : hi.y;
        // At n = 0.3 the fill spans 0..0.3 of its parent, or 0.7..1 when reversed; across the axis
        // it keeps the full 0..1.
        if (reversed) start = 1 - n;
        else end = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1 - n : n;
        handle->anchorMin = horizontal ? Vec2{at, 0} : Vec2{0, at};
        handle->anchorMax = horizontal ? Vec2{at, 1} : Vec2{1, at};
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::AfterUpdate() {
    Selectable::AfterUpdate();
    // Limits and rects may be set after the value.
    value = Clamped(value);
    UpdateVisuals();
}

}  // namespace sf
