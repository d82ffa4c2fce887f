/*
 * Lays out, draws and hit-tests the UI subtree below a canvas. Draw and Raycast share one
 * recursive walk, which carries the frame, alpha, raycast blocking and clip down from parent to
 * child, so both see the same order and the same masks. The root frame comes from the screen area
 * and the scale factor and maps canvas units to pixels. Layout has to run before a walk: Draw does
 * this itself, while Raycast leaves it to its caller. Enabling registers the canvas with Graphics
 * and the EventSystem, and disabling or destroying takes it out again.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"

namespace sf {
namespace {

constexpr Vec2 DefaultScreen{1280, 720};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to
    // 30 give x 20 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The components of one object of a UI kind, by their kind bits: no dynamic_cast and
// no list built, for a walk that visits every UI object every frame.
template <class T, class Fn>
void EachOfKind(const GameObject& go, uint32_t kind, Fn&& fn) {
    // The cast is unchecked, so a kind bit may only be set by components that really are a T.
    for (const auto& c : go.Components())
        if (c->KindBits() & kind) fn(*static_cast<T*>(c.get()));
}

bool HasKind(const GameObject& go, uint32_t kind, bool enabledOnly) {
    for (const auto& c : go.Components())
        if ((c->KindBits() & kind) && (!enabledOnly || c->Enabled())) return true;
    return false;
}

// One walk over a canvas subtree in drawing order, either drawing it or finding the
// topmost raycast target under a point.
struct Walk {
    DrawList* list = nullptr;   // drawing
    Graphics* graphics = nullptr;
    bool hitMode = false;       // raycasting
    Vec2 point;
    Graphic* hit = nullptr;

    // alpha, blocks and the clip belong to this call, so what a group or mask changes here reaches
    // the object and its descendants but not its siblings.
    void Node(const GameObject& go, const RectFrame& frame, float alpha, bool blocks, const Rect& clip) {
        EachOfKind<CanvasGroup>(go, UiKind::CanvasGroup, [&](const CanvasGroup& g) {
            if (!g.Enabled()) return;
            // Under an inherited alpha of 0.5, a group with alpha 0.4 gives 0.2, or 0.4 if it
            // ignores its parents.
            alpha = g.ignoreParentGroups ? g.alpha : alpha * g.alpha;
            blocks = g.ignoreParentGroups ? g.blocksRaycasts : blocks && g.blocksRaycasts;
        });
        if (hitMode) HitGraphics(go, frame, blocks, clip);
        else DrawGraphics(go, frame, alpha);

        Rect childClip = clip;
        const bool masked = HasKind(go, UiKind::RectMask, true);
        if (masked) {
            // Applies to children only; the object's own graphics were already handled with the
            // outer clip.
            childClip = Intersect(clip, ScreenBounds(frame.toScreen, frame.LocalRect()));
            if (!hitMode) list->PushClip(childClip);
        }
        const auto& children = go.transform().Children();
        for (size_t i = 0; i < children.size(); ++i) {
            const GameObject& child = children[i]->gameObject();
            // A nested canvas is left out even when its component is disabled. The test is made on
            // children, not on the node itself, or the walk could not start at a canvas's own
            // object.
            if (!child.ActiveSelf() || HasKind(child, UiKind::Canvas, false)) continue;
            Node(child, ChildFrame(child, frame), alpha, blocks, childClip);
        }
        if (masked && !hitMode) list->PopClip();
    }

    void DrawGraphics(const GameObject& go, const RectFrame& frame, float alpha) {
        // Only this object's graphics are skipped. The walk goes on, since a group further down
        // that ignores its parents can be visible again.
        if (alpha <= 0) return;
        EachOfKind<Graphic>(go, UiKind::Graphic, [&](Graphic& g) {
            if (!g.Enabled()) return;
            UiDrawContext ctx{*list, frame, alpha, graphics};
            g.Draw(ctx);
        });
    }

    void HitGraphics(const GameObject& go, const RectFrame& frame, bool blocks, const Rect& clip) {
        if (!blocks || !clip.Contains(point)) return;
        Vec2 local;
        bool localKnown = false;
        EachOfKind<Graphic>(go, UiKind::Graphic, [&](Graphic& g) {
            if (!g.Enabled() || !g.raycastTarget) return;
            // The inverse is worked out at most once per object, and only when it has an enabled
            // raycast target.
            if (!localKnown) { local = frame.toScreen.Inverse().Apply(point); localKnown = true; }
            // Later graphics are drawn on top, so overwriting the earlier hit leaves the topmost
            // one at the end of the walk.
            if (g.HitLocal(local, frame)) hit = &g;
        });
    }
};

void LayoutNode(GameObject& go) {
    // Children come first, so inner groups are arranged before the group that contains them.
    for (auto* child : go.transform().Children())
        if (child->gameObject().ActiveSelf()) LayoutNode(child->gameObject());
    EachOfKind<LayoutGroup>(go, UiKind::LayoutGroup, [](LayoutGroup& g) {
        if (g.Enabled()) g.Arrange();
    });
}

}  // namespace

Vec2 Canvas::ScreenSize() const {
    if (auto* g = engine().Get<Graphics>()) {
        Vec2 s = g->ScreenSize();
        // A screen without a size falls through to the default, which keeps ScaleFactor from
        // taking the logarithm of 0.
        if (s.x > 0 && s.y > 0) return s;
    }
    return DefaultScreen;
}

float Canvas::ScaleFactor() const {
    if (!scaleWithScreenSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    const Vec2 s = ScreenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (auto* g = engine().Get<Graphics>(); g && g->KeepReferenceVisible())
        return g->FitReference(referenceResolution).scale;
    // Blending logarithms weighs doubling and halving alike. A 2560 x 720 screen with a 1280 x 720
    // reference gives w 1 and h 0, so a match of 0.5 yields 2^0.5, about 1.41.
    const float w = std::log2(s.x / referenceResolution.x), h = std::log2(s.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

Rect Canvas::ScreenArea() const {
    if (scaleWithScreenSize)
        if (auto* g = engine().Get<Graphics>(); g && g->KeepReferenceVisible())
            return g->FitReference(referenceResolution).area;
    const Vec2 screen = ScreenSize();
    return {0, 0, screen.x, screen.y};
}

Vec2 Canvas::Size() const {
    const Rect area = ScreenArea();
    return Vec2{area.w, area.h} / ScaleFactor();
}

RectFrame Canvas::RootFrame() const {
    const Rect area = ScreenArea();
    const float s = ScaleFactor();
    // The canvas origin is the centre of the area, and the negative d turns y-up canvas space into
    // y-down pixels. On a 1280 x 720 area at scale 1, canvas point (0, 100) lands on pixel (640,
    // 260).
    return {Vec2{area.w, area.h} / s, {0.5f, 0.5f},
            Affine2{s, 0, 0, -s, area.x + area.w * 0.5f, area.y + area.h * 0.5f}};
}

RectFrame Canvas::DefaultRootFrame() {
    return {DefaultScreen, {0.5f, 0.5f}, Affine2{1, 0, 0, -1, DefaultScreen.x * 0.5f, DefaultScreen.y * 0.5f}};
}

void Canvas::UpdateLayout() {
    if (gameObject().ActiveInHierarchy()) LayoutNode(gameObject());
}

void Canvas::Draw(DrawList& list, Vec2 screen) {
    if (!IsActiveAndEnabled()) return;
    UpdateLayout();
    Walk walk;
    walk.list = &list;
    walk.graphics = engine().Get<Graphics>();
    list.BreakBatch();
    walk.Node(gameObject(), RootFrame(), 1, true, {0, 0, screen.x, screen.y});
    list.BreakBatch();
}

Graphic* Canvas::Raycast(Vec2 screen) const {
    if (!IsActiveAndEnabled()) return nullptr;
    Walk walk;
    walk.hitMode = true;
    walk.point = screen;
    const Vec2 size = ScreenSize();
    // The starting clip is the whole screen, so a point outside it hits nothing.
    walk.Node(gameObject(), RootFrame(), 1, true, {0, 0, size.x, size.y});
    return walk.hit;
}

void Canvas::OnEnable() {
    if ((graphics = engine().Get<Graphics>())) graphics->AddLayer(this);
    if (auto* es = engine().Get<EventSystem>()) es->AddCanvas(this);
    registered = true;
}

void Canvas::Unregister() {
    // Both OnDisable and OnDestroy come here; the flag turns the second call into a no-op.
    if (!registered) return;
    // Removes the layer only from the Graphics it was added to. The stored pointer is compared and
    // not followed, as that object may be gone.
    if (auto* g = engine().Get<Graphics>(); g && g == graphics) g->RemoveLayer(this);
    if (auto* es = engine().Get<EventSystem>()) es->RemoveCanvas(this);
    graphics = nullptr;
    registered = false;
}

void Canvas::OnDisable() { Unregister(); }
void Canvas::OnDestroy() { Unregister(); }

}  // namespace sf
