#pragma once
// A value between minValue and maxValue, shown by a fill rect (anchored from the
// start edge to the value) and a handle rect (anchored at the value). Pressing or
// dragging on it sets the value from the pointer's place along its rectangle while
// it is interactable; onValueChanged(value) follows every change. A slider that is
// not interactable is a plain progress bar.
#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnPointerDrag(PointerEvent& e) override;
    // Left and right (up and down for a vertical slider) step a tenth of the range
    // (one for whole numbers when the range is smaller than ten).
    bool OnMove(Vec2 dir) override;
    void OnEnable() override;
    void AfterUpdate() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value = 0;
};

}  // namespace sf
