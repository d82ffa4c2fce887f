/*
 * Funnels pointer clicks into the same guarded press that direct callers use.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/EventSystem.hpp"

namespace sf {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // With no EventSystem registered, only this announcement is skipped; onClick still fires.
    if (auto* events = engine().Get<EventSystem>()) events->ButtonPressed.Raise(*this);
    onClick.Raise();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

}  // namespace sf
