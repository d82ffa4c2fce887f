/*
 * Works out where UI rectangles lie by composing parent frames from the canvas down to the object.
 * Place does the anchor arithmetic for one rectangle, ChildFrame applies it to a parent's frame,
 * and FrameOf repeats that along the chain of parents. The size, bounds and hit queries call
 * FrameOf afresh each time, so they reflect changed anchors at once but cost a walk up the
 * hierarchy per call.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace sf {
namespace {

Affine2 TransformPart(const Transform& t, Vec2 at) {
    const Vec2 offset{t.localPosition().x, t.localPosition().y};
    // Scale applies first, then rotation, then the move, so an element turns and scales about its
    // pivot. localPosition is added on top of the anchored position.
    return Affine2::Translation(at + offset) * Affine2::Rotation(t.LocalEulerAngles().z) *
           Affine2::Scaling({t.localScale().x, t.localScale().y});
}

}  // namespace

RectTransform::Placement RectTransform::Place(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    const Vec2 spanMin{parentMin.x + anchorMin.x * parentSize.x, parentMin.y + anchorMin.y * parentSize.y};
    const Vec2 spanSize{(anchorMax.x - anchorMin.x) * parentSize.x, (anchorMax.y - anchorMin.y) * parentSize.y};
    Placement p;
    p.size = spanSize + sizeDelta;
    // A parent 200 wide with pivot 0.5 starts at x = -100. With anchors 0 to 1, sizeDelta.x = -20,
    // pivot 0.5 and anchoredPosition.x = 5, the child is 180 wide and its pivot lands at -100 +
    // 100 + 5 = 5.
    const Vec2 at{spanMin.x + spanSize.x * pivot.x + anchoredPosition.x, spanMin.y + spanSize.y * pivot.y + anchoredPosition.y};
    p.local = TransformPart(transform(), at);
    return p;
}

RectFrame ChildFrame(const GameObject& obj, const RectFrame& parent) {
    RectFrame f;
    // Called for every UI object every frame: found by its kind bit, not a dynamic_cast.
    RectTransform* rt = nullptr;
    for (const auto& c : obj.Components())
        if (c->KindBits() & UiKind::RectTransform) {
            // The unchecked cast holds only while no other component type sets this kind bit.
            rt = static_cast<RectTransform*>(c.get());
            break;
        }
    if (rt) {
        auto p = rt->Place(parent.size, parent.pivot);
        f.size = p.size;
        f.pivot = rt->pivot;
        f.toScreen = parent.toScreen * p.local;
    } else {
        // An object without a RectTransform hands its parent's size and pivot on, so anchors below
        // it still refer to the nearest rectangle above.
        f.size = parent.size;
        f.pivot = parent.pivot;
        f.toScreen = parent.toScreen * TransformPart(obj.transform(), {0, 0});
    }
    return f;
}

RectFrame FrameOf(const GameObject& obj) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &obj.transform(); t; t = t->Parent()) {
        // Stops before adding the canvas's own object, whose frame is the root frame itself. With
        // nested canvases the nearest one counts.
        if ((canvas = t->gameObject().GetComponent<Canvas>())) break;
        chain.push_back(&t->gameObject());
    }
    RectFrame f = canvas ? canvas->RootFrame() : Canvas::DefaultRootFrame();
    // The chain was gathered from the object upwards, so it is walked backwards: each frame needs
    // its parent's finished one.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = ChildFrame(**it, f);
    return f;
}

// All four corners are needed because a rotated rectangle's extremes can be any of them: a 100 x
// 100 square turned 45 degrees has a box about 141 wide.
Rect ScreenBounds(const Affine2& m, const Rect& r) {
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::Size() const { return FrameOf(gameObject()).size; }

Rect RectTransform::LocalRect() const { return FrameOf(gameObject()).LocalRect(); }

Affine2 RectTransform::LocalToScreen() const { return FrameOf(gameObject()).toScreen; }

Rect RectTransform::ScreenRect() const {
    const RectFrame f = FrameOf(gameObject());
    return ScreenBounds(f.toScreen, f.LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const RectFrame f = FrameOf(gameObject());
    const Vec2 p = f.toScreen.Inverse().Apply(screen);
    const Rect r = f.LocalRect();
    // The far edges are excluded, so two elements sharing an edge do not both contain a point on
    // it.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
}

Canvas* RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(); }

RectTransform* RectTransform::ParentRect() const {
    const Transform* p = transform().Parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Insets of 10 left and 30 right in a 200 wide parent give sizeDelta.x = -40 and a shift of
    // -10, so the element spans 10 to 170.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

// Reverses the size sum in Place. With anchors 0 to 1 in a 200 wide parent, a width of 150 stores
// sizeDelta.x = -50; a later change of the parent's size changes the width again.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Transform* p = transform().Parent();
    const Vec2 parentSize = p ? FrameOf(p->gameObject()).size : Vec2{};
    if (axis == 0) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

}  // namespace sf
