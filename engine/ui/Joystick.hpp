#pragma once
// An on-screen stick with two axes in [-1, 1] (x right, y up). Pressing its area
// (its object needs a raycast target, such as an Image) puts the stick under the
// finger when floating, and moving the pointer while pressed deflects it up to
// handleRange times the background's radius. Without a press the keys (WASD and the
// arrows) drive it, else the gamepad's left stick. Key input is normalised, so a
// diagonal is as long as a straight push.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {

class RectTransform;

class Joystick : public Component, public PointerHandler {
public:
    Handle<RectTransform> background;  // the ring, a child of the joystick's area
    Handle<RectTransform> handle;      // the knob, a child of background
    float handleRange = 1;
    float deadZone = 0;
    bool floating = true;
    bool useKeys = true;
    bool useGamepad = true;

    float Horizontal() const { return value.x; }
    float Vertical() const { return value.y; }
    Vec2 Direction() const { return value; }
    bool Pressed() const { return pressed; }

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    Vec2 FromPointer(Vec2 screen) const;
    Vec2 FromDevices() const;
    void ShowHandle();

    Vec2 value;
    Vec2 restPosition;
    bool pressed = false;
};

}  // namespace sf
