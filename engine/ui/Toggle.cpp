/*
 * A click or submit flips the state through SetIsOn, which ignores an unchanged value, so
 * onValueChanged is raised only after a real change and once the graphic already matches it.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/ui/Graphic.hpp"

namespace sf {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace sf
