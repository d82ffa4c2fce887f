/*
 * Turns a finger, the keys or the gamepad into one value of length 0 to 1, and places the handle
 * from it. While pressed, the pointer alone sets the value; otherwise Update reads the devices
 * each frame. Pointer positions are measured in the background's own space, so the result follows
 * its place and scale on screen.
 */
#include "engine/ui/Joystick.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"

namespace sf {
namespace {

// Shortens only vectors longer than 1, so a partial tilt keeps its strength.
Vec2 LimitLength(Vec2 v) { return v.SqrLength() > 1 ? v.Normalized() : v; }

}  // namespace

void Joystick::OnStart() {
    if (RectTransform* bg = background.Get()) restPosition = bg->anchoredPosition;
}

void Joystick::OnPointerDown(PointerEvent& e) {
    pressed = true;
    RectTransform* bg = background.Get();
    RectTransform* area = GetComponent<RectTransform>();
    if (floating && bg && area) {
        // Put the ring's pivot under the finger, in the area's own space.
        const RectFrame af = FrameOf(gameObject());
        const Vec2 local = af.toScreen.Inverse().Apply(e.position);
        // The pivot's place in the area minus anchoredPosition leaves the anchor's share: pivot
        // (30, 20) with anchoredPosition (10, 5) gives (20, 15). A finger at (50, 40) then needs
        // anchoredPosition (30, 25).
        const Vec2 anchorAt = bg->Place(af.size, af.pivot).local.Apply({0, 0}) - bg->anchoredPosition;
        bg->anchoredPosition = local - anchorAt;
    }
    // Must follow the move above, since FromPointer measures from where the background is now.
    value = FromPointer(e.position);
    ShowHandle();
}

// Taking the drag keeps a scroll view around the stick from stealing it.
void Joystick::OnBeginDrag(PointerEvent&) {}

void Joystick::OnPointerUp(PointerEvent&) {
    pressed = false;
    value = {};
    if (RectTransform* bg = background.Get(); bg && floating) bg->anchoredPosition = restPosition;
    ShowHandle();
}

void Joystick::OnDisable() {
    pressed = false;
    value = {};
}

Vec2 Joystick::FromPointer(Vec2 screen) const {
    RectTransform* bg = background.Get();
    if (!bg) return {};
    const RectFrame f = FrameOf(bg->gameObject());
    // The shorter side decides: a 200 by 160 background with handleRange 1 gives 80, so a finger
    // 40 to the right reads 0.5.
    const float radius = 0.5f * std::fmin(f.size.x, f.size.y) * handleRange;
    if (radius <= 0) return {};
    Vec2 v = LimitLength(f.toScreen.Inverse().Apply(screen) / radius);
    // Values past the dead zone are not rescaled: with 0.2, a length of 0.19 becomes 0 and 0.21
    // stays 0.21.
    if (v.Length() < deadZone) v = {};
    return v;
}

Vec2 Joystick::FromDevices() const {
    auto* input = engine().Get<Input>();
    if (!input) return {};
    if (useKeys) {
        // The player's bindings (and the gamepad's d-pad as bound).
        auto held = [&](KeyAction a) {
            const PadAction p = a == KeyAction::Up     ? PadAction::Up
                                : a == KeyAction::Down ? PadAction::Down
                                : a == KeyAction::Left ? PadAction::Left
                                                       : PadAction::Right;
            return input->ActionHeld(a) || input->PadActionHeld(p);
        };
        Vec2 k{(held(KeyAction::Right) ? 1.0f : 0.0f) - (held(KeyAction::Left) ? 1.0f : 0.0f),
               (held(KeyAction::Up) ? 1.0f : 0.0f) - (held(KeyAction::Down) ? 1.0f : 0.0f)};
        // Right and up together give (1, 1), cut to about (0.71, 0.71) so diagonals are no faster.
        // Opposite keys cancel to zero, which lets the stick below be read.
        if (k.SqrLength() > 0) return k.Normalized();
    }
    if (useGamepad && input->GamepadConnected()) return LimitLength(input->LeftStick());
    return {};
}

void Joystick::Update() {
    if (pressed) {
        if (auto* input = engine().Get<Input>()) value = FromPointer(input->Pointer().position);
    } else {
        value = FromDevices();
    }
    ShowHandle();
}

void Joystick::ShowHandle() {
    RectTransform* h = handle.Get();
    RectTransform* bg = background.Get();
    if (!h || !bg) return;
    const Vec2 size = bg->Size();
    const float radius = 0.5f * std::fmin(size.x, size.y) * handleRange;
    h->anchorMin = h->anchorMax = {0.5f, 0.5f};
    // With both anchors at the background's centre, the offset is simply the value scaled by the
    // same radius FromPointer divides by.
    h->anchoredPosition = value * radius;
}

}  // namespace sf
