#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace sf {

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent&) {
    // A press on a disabled element is not remembered, so enabling it under a held pointer does
    // not show it as pressed.
    pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEvent&) {
    hovered = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

bool Selectable::FocusRect(Rect& out) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    out = rt->ScreenRect();
    return out.w > 0 && out.h > 0;
}

// Reachable when the topmost UI hit at its centre is itself or a child. Inside a scroll
// view the point is pulled into the viewport and any hit inside the view counts, so
// elements scrolled out of sight stay reachable and the view can follow the focus.
bool Selectable::FocusReachable(const EventSystem& events) const {
    Rect r;
    if (!FocusRect(r)) return false;
    Vec2 p{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const GameObject* accept = &gameObject();
    if (auto* scroll = gameObject().transform().Parent() ? GetComponentInParent<ScrollRect>() : nullptr) {
        const RectTransform* view = scroll->viewport.Get() ? scroll->viewport.Get() : scroll->GetComponent<RectTransform>();
        if (view) {
            const Rect v = view->ScreenRect();
            p = {Clamp(p.x, v.x + 1, v.x + v.w - 1), Clamp(p.y, v.y + 1, v.y + v.h - 1)};
            accept = &scroll->gameObject();
        }
    }
    const Graphic* hit = events.RaycastUI(p);
    return hit && hit->gameObject().transform().IsChildOf(accept->transform());
}

void Selectable::SetFocusShown(bool shown) {
    if (focusShown == shown) return;
    focusShown = shown;
    ApplyTint();
}

void Selectable::OnDisable() {
    focusShown = false;
    pressed = hovered = false;
    ApplyTint();
}

// The interactable switch and the groups may change at any time.
void Selectable::AfterUpdate() { ApplyTint(); }

Color Selectable::StateColor() const {
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed) return colors.pressedColor;
    if (hovered || focusShown) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::ApplyTint() {
    if (Graphic* g = TargetGraphic()) g->tint = StateColor();
}

}  // namespace sf
