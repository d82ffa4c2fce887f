#pragma once
// A clickable element: onClick is raised when the pointer is pressed and released
// over it without a drag in between, while it is interactable.
#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf {

class Button : public Selectable {
public:
    Event<> onClick;

    // As a click would (nothing when not interactable); for keyboard and scripted presses.
    void Press();
    void OnPointerClick(PointerEvent& e) override;
    void OnSubmit() override { Press(); }
};

}  // namespace sf
