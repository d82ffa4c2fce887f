/*
 * Sends clicks through Press, which raises onClick only while active, enabled and interactable.
 */
#include "engine/ui/Button.hpp"

namespace sf {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

}  // namespace sf
