/*
 * Keeps two flags, pressed and hovered, set by pointer events, and writes the matching colour to
 * the target graphic's tint. Events apply it at once, and AfterUpdate applies it again.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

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

void Selectable::OnDisable() {
    // Cleared so that the element does not look held or hovered when enabled again.
    pressed = hovered = false;
    ApplyTint();
}

// The interactable switch and the groups may change at any time.
void Selectable::AfterUpdate() { ApplyTint(); }

Color Selectable::StateColor() const {
    // The order is the priority: disabled, pressed, hovered.
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed) return colors.pressedColor;
    if (hovered) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::ApplyTint() {
    if (Graphic* g = TargetGraphic()) g->tint = StateColor();
}

}  // namespace sf
