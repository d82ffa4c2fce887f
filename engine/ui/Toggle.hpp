#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged(isOn). Its graphic
// (the check mark) is enabled only while it is on.
#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf {

class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEvent& e) override;
    void OnSubmit() override;
    void OnEnable() override;

private:
    void ShowGraphic();
    bool isOn = false;
};

}  // namespace sf
