#pragma once
// Base of the interactive elements (Button, Toggle, Slider, InputField): the
// interactable switch (also off under a CanvasGroup that is not interactable), and
// the look of its target graphic, tinted by state: normal, highlighted (pointer
// over it), pressed, disabled. The target graphic defaults to the Graphic on the
// same object.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::Rgba8(245, 245, 245);
    Color pressedColor = Color::Rgba8(200, 200, 200);
    Color disabledColor = Color::Rgba8(200, 200, 200, 128);
};

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    bool IsHighlighted() const { return hovered; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;
    // Selection by the EventSystem (a press on it selects it; one elsewhere deselects).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnEnable() override;
    void OnDisable() override;
    void AfterUpdate() override;

protected:
    Color StateColor() const;
    void ApplyTint();

private:
    bool pressed = false;
    bool hovered = false;
};

}  // namespace sf
