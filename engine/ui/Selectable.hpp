#pragma once
// Base of the interactive elements (Button, Toggle, Slider, InputField): the
// interactable switch (also off under a CanvasGroup that is not interactable), and
// the look of its target graphic, tinted by state: normal, highlighted (pointer
// over it), pressed, disabled. The target graphic defaults to the Graphic on the
// same object.
//
// Keyboard and gamepad focus (FocusNavigator) reach every Selectable the same way:
// the focused one shows highlighted under the focus ring, OnSubmit is Enter, Space or
// the pad's A, OnMove a direction it may use itself (a slider's step, a cursor of its
// own), OnCancel the back key while it has the focus. FocusRect and FocusReachable say
// where it is on screen and whether a pointer could press it now: an element under an
// open window's dim is out of reach, so the focus stays on the top window.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {

class EventSystem;
class Graphic;
struct Rect;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::Rgba8(245, 245, 245);
    Color pressedColor = Color::Rgba8(200, 200, 200);
    Color disabledColor = Color::Rgba8(200, 200, 200, 128);
};

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool navigable = true;  // false: keys and the gamepad never focus it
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

    // Keyboard and gamepad focus (see the top of this file). dir is a unit step, x
    // right, y down (screen). OnMove and OnCancel return true when they used the press.
    virtual void OnSubmit() {}
    virtual bool OnMove(Vec2 dir) { (void)dir; return false; }
    virtual bool OnCancel() { return false; }
    // Screen pixels, y down; false when it has no place on screen now.
    virtual bool FocusRect(Rect& out) const;
    virtual bool FocusReachable(const EventSystem& events) const;
    // Set by the FocusNavigator while the focus ring is on this element.
    void SetFocusShown(bool shown);
    bool FocusShown() const { return focusShown; }

    void OnEnable() override;
    void OnDisable() override;
    void AfterUpdate() override;

protected:
    Color StateColor() const;
    void ApplyTint();

private:
    bool pressed = false;
    bool hovered = false;
    bool focusShown = false;
};

}  // namespace sf
