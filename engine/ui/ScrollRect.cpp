/*
 * Moves a content rectangle behind a viewport by shifting its anchoredPosition. Drag, wheel,
 * glide, the normalised setters and ScrollIntoView each work out a shift in canvas units and pass
 * it to MoveContent, which applies it and raises onValueChanged. GetBounds measures both
 * rectangles afresh on each call, so size changes need no notice. Outside a drag, Update ends with
 * Clamp every frame, which also corrects content left out of bounds by a resize.
 */
#include "engine/ui/ScrollRect.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"

namespace sf {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& b) const {
    RectTransform* view = Viewport();
    RectTransform* c = content.Get();
    if (!view || !c) return false;
    const RectFrame vf = FrameOf(view->gameObject());
    // The content's rectangle in the viewport's space (content is its child).
    const RectTransform::Placement p = c->Place(vf.size, vf.pivot);
    const Rect local{-c->pivot.x * p.size.x, -c->pivot.y * p.size.y, p.size.x, p.size.y};
    // Two opposite corners are mapped, then sorted, because a negative scale on the content would
    // swap them.
    const Vec2 a = p.local.Apply({local.x, local.y}), z = p.local.Apply({local.x + local.w, local.y + local.h});
    b.viewMin = {-vf.pivot.x * vf.size.x, -vf.pivot.y * vf.size.y};
    b.viewSize = vf.size;
    b.contentMin = {std::fmin(a.x, z.x), std::fmin(a.y, z.y)};
    b.contentSize = {std::fabs(z.x - a.x), std::fabs(z.y - a.y)};
    return true;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {};
    auto axis = [&](float viewMin, float viewSize, float contentMin, float contentSize) {
        const float room = contentSize - viewSize;
        // Content that fits reads as 0, which also avoids dividing by zero. A view from -200, 400
        // wide, over content from -500, 1000 wide, gives 300 / 600 = 0.5.
        if (room <= 0) return 0.0f;
        return Clamp01((viewMin - contentMin) / room);
    };
    return {axis(b.viewMin.x, b.viewSize.x, b.contentMin.x, b.contentSize.x),
            axis(b.viewMin.y, b.viewSize.y, b.contentMin.y, b.contentSize.y)};
}

void ScrollRect::SetAxis(int i, float v) {
    if (std::isnan(v)) return;  // would leave the content at a NaN place for good
    Bounds b;
    if (!GetBounds(b)) return;
    const float viewMin = i == 0 ? b.viewMin.x : b.viewMin.y;
    const float room = (i == 0 ? b.contentSize.x - b.viewSize.x : b.contentSize.y - b.viewSize.y);
    const float contentMin = i == 0 ? b.contentMin.x : b.contentMin.y;
    // The inverse of NormalizedPosition: with a view from -200, 400 wide, and content 1000 wide, v
    // = 1 wants the content at -200 - 600 = -800, so its far edge meets the view's at 200.
    const float wanted = viewMin - Clamp01(v) * std::fmax(room, 0.0f);
    MoveContent(i == 0 ? Vec2{wanted - contentMin, 0} : Vec2{0, wanted - contentMin});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }

void ScrollRect::ScrollIntoView(const Rect& r, float margin) {
    RectTransform* view = Viewport();
    Canvas* canvas = view ? view->GetCanvas() : nullptr;
    if (!view || !canvas) return;
    const Rect v = view->ScreenRect();
    auto shift = [margin](float lo, float size, float viewLo, float viewSize) {
        // The margin shrinks to half the spare room, and to 0 for an element larger than the view,
        // which then lines up by its left or top edge. A view 0..300 and an element 320..360 with
        // margin 8 give 292 - 360 = -68 pixels.
        const float m = std::fmin(margin, std::fmax(0.0f, (viewSize - size) * 0.5f));
        if (size + 2 * m > viewSize || lo < viewLo + m) return viewLo + m - lo;
        if (lo + size > viewLo + viewSize - m) return viewLo + viewSize - m - (lo + size);
        return 0.0f;
    };
    const float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    // Screen y grows downwards, canvas y upwards.
    const Vec2 d{horizontal ? shift(r.x, r.w, v.x, v.w) / scale : 0, vertical ? -shift(r.y, r.h, v.y, v.h) / scale : 0};
    if (d.x == 0 && d.y == 0) return;
    StopMovement();
    MoveContent(d);
    Clamp();
}

void ScrollRect::MoveContent(Vec2 d) {
    if (RectTransform* c = content.Get()) c->anchoredPosition += d;
    const Vec2 n = NormalizedPosition();
    if (n != lastNormalized) {
        // Stored before the event goes out, so a handler that moves the content again is compared
        // with the current position.
        lastNormalized = n;
        onValueChanged.Raise(n);
    }
}

void ScrollRect::Clamp() {
    if (movementType != MovementType::Clamped) return;
    Bounds b;
    if (!GetBounds(b)) return;
    auto fix = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // Content smaller than the view rests at the view's start edge (left, or top).
        if (contentSize <= viewSize) return 0.0f;
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMin + contentSize < viewMin + viewSize) return viewMin + viewSize - (contentMin + contentSize);
        return 0.0f;
    };
    Vec2 d{fix(b.viewMin.x, b.viewSize.x, b.contentMin.x, b.contentSize.x),
           fix(b.viewMin.y, b.viewSize.y, b.contentMin.y, b.contentSize.y)};
    // Replaces the 0 from fix: y points up, so resting at the top means matching upper edges. A
    // view -150..150 with content -50..50 moves it by 100.
    if (b.contentSize.y <= b.viewSize.y) d.y = (b.viewMin.y + b.viewSize.y) - (b.contentMin.y + b.contentSize.y);
    if (b.contentSize.x <= b.viewSize.x) d.x = b.viewMin.x - b.contentMin.x;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    if (d.x != 0 || d.y != 0) {
        // Just the axis that was corrected loses its speed; the other can go on gliding.
        if (d.x != 0) velocity.x = 0;
        if (d.y != 0) velocity.y = 0;
        MoveContent(d);
    }
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    dragging = true;
    velocity = {};
    onBeginDrag.Raise(e);
}

void ScrollRect::OnPointerDrag(PointerEvent& e) {
    RectTransform* view = Viewport();
    if (!view) return;
    // Screen pixels -> the viewport's own units (y up there).
    const Affine2 inv = FrameOf(view->gameObject()).toScreen.Inverse();
    Vec2 d = inv.ApplyVector(e.delta);
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
    Clamp();
    const float dt = engine().time().unscaledDeltaTime;
    // The first sample of a drag is taken whole and later ones are averaged with the running
    // velocity, which evens out jumpy frames.
    if (dt > 0) velocity = Vec2::Dot(velocity, velocity) > 0 ? (velocity + d / dt) * 0.5f : d / dt;
    onDrag.Raise(e);
}

void ScrollRect::OnEndDrag(PointerEvent& e) {
    dragging = false;
    if (!inertia) velocity = {};
    onEndDrag.Raise(e);
}

void ScrollRect::OnScroll(PointerEvent& e) {
    const float amount = e.scrollDelta * scrollSensitivity;
    StopMovement();
    if (vertical) MoveContent({0, -amount});
    else if (horizontal) MoveContent({amount, 0});
    Clamp();
}

void ScrollRect::OnStart() {
    RectTransform* view = Viewport();
    if (clip && view && !view->GetComponent<RectMask>()) view->gameObject().AddComponent<RectMask>();
}

void ScrollRect::Update() {
    const float dt = engine().time().unscaledDeltaTime;
    if (!dragging && inertia && dt > 0 && velocity.SqrLength() > 1) {
        // The power of dt makes the slowdown independent of the frame rate: at 0.135, half a
        // second leaves about 0.37 of the speed, and two halves multiply to 0.135.
        velocity *= std::pow(decelerationRate, dt);
        MoveContent(velocity * dt);
    } else if (!dragging && velocity.SqrLength() <= 1) {
        velocity = {};
    }
    if (!dragging) Clamp();
}

}  // namespace sf
