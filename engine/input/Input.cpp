/*
 * Collects input changes in a queue and turns them, once a frame, into the state the game reads.
 * The Inject* calls go through Push; BeginFrame clears the one-frame flags, takes the queue and
 * runs Apply on each event in order, then works out the pointer's movement. Held keys and buttons
 * last across frames, while presses, releases, wheel and typed text last for one. The action
 * queries read that state through the bindings.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <iterator>

namespace sf {

void Input::Push(Pending e) {
    // A replay keeps live events out of the queue; with no viewer set they are dropped.
    if (!replaying) {
        queue.push_back(std::move(e));
    } else if (viewer) {
        viewer(e);
    }
}

void Input::InjectPointerDown(Vec2 p, bool touch) { Push({Kind::Down, p, 0, touch, {}, 0}); }
void Input::InjectPointerMove(Vec2 p) { Push({Kind::Move, p}); }
void Input::InjectPointerUp(Vec2 p) { Push({Kind::Up, p}); }
void Input::InjectKey(Key k, bool down) { Push({Kind::Key, {}, Index(k), down}); }
void Input::InjectText(const std::string& utf8) { Push({Kind::Text, {}, 0, false, utf8}); }
void Input::InjectWheel(float dy) { Push({Kind::Wheel, {}, 0, false, {}, dy}); }
void Input::InjectGamepad(bool connected, Vec2 stick) { Push({Kind::Pad, stick, 0, connected}); }
void Input::InjectGamepadButton(GamepadButton b, bool down) { Push({Kind::PadButton, {}, Index(b), down}); }

void Input::SetReplaying(bool on, std::function<void(const InputEvent&)> viewerSink) {
    replaying = on;
    viewer = on ? std::move(viewerSink) : nullptr;
    // Events queued under the previous mode must not reach the first frame of the new one.
    queue.clear();
}

Input::State Input::GetState() const {
    State st;
    st.pointer = pointer;
    st.lastPosition = lastPosition;
    st.keys.assign(std::begin(keys), std::end(keys));
    st.padHeld.assign(std::begin(padHeld), std::end(padHeld));
    st.gamepadConnected = gamepadConnected;
    st.leftStick = leftStick;
    st.lastDevice = lastDevice;
    st.bindings = bindings.ToText();
    return st;
}

void Input::SetState(const State& st) {
    pointer = st.pointer;
    lastPosition = st.lastPosition;
    // Entries missing from a shorter saved list read as not held, and extra ones are ignored.
    for (size_t i = 0; i < std::size(keys); ++i) keys[i] = i < st.keys.size() && st.keys[i];
    for (size_t i = 0; i < std::size(padHeld); ++i) padHeld[i] = i < st.padHeld.size() && st.padHeld[i];
    gamepadConnected = st.gamepadConnected;
    leftStick = st.leftStick;
    lastDevice = st.lastDevice;
    bindings.FromText(st.bindings);
}

void Input::Reset() {
    queue.clear();
    // The position survives the reset, and lastPosition is set equal to it, so the next frame's
    // delta does not jump from the origin. Held keys are let go without a released flag.
    const Vec2 pos = pointer.position;
    pointer = {};
    pointer.position = lastPosition = pos;
    std::fill(std::begin(keys), std::end(keys), false);
    std::fill(std::begin(padHeld), std::end(padHeld), false);
    std::fill(std::begin(keysPressed), std::end(keysPressed), false);
    std::fill(std::begin(keysReleased), std::end(keysReleased), false);
    std::fill(std::begin(padPressed), std::end(padPressed), false);
    leftStick = {};
    wheel = 0;
    typed.clear();
}

void Input::Rumble(float strength, int milliseconds) {
    ++rumbles;
    if (rumbleSink && gamepadConnected) rumbleSink(strength, milliseconds);
}

void Input::BeginFrame(Engine&) {
    backConsumed = false;
    pointer.pressed = pointer.released = false;
    std::fill(std::begin(keysPressed), std::end(keysPressed), false);
    std::fill(std::begin(keysReleased), std::end(keysReleased), false);
    std::fill(std::begin(padPressed), std::end(padPressed), false);
    wheel = 0;
    typed.clear();
    // Handlers never inject while we walk: take the queue first all the same.
    applied = std::move(queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    queue.clear();
    for (const auto& e : applied) Apply(e);
    // Taken after the whole queue, so delta is the frame's net movement: x going from 10 to 14 and
    // back to 12 gives 2.
    pointer.delta = pointer.position - lastPosition;
    lastPosition = pointer.position;
}

bool Input::ActionHeld(KeyAction a) const {
    for (int s = 0; s < KeyBindings::Slots; ++s)
        if (Key k = bindings.Get(a, s); k != Key::Unknown && KeyHeld(k)) return true;
    return false;
}

bool Input::ActionPressed(KeyAction a) const {
    for (int s = 0; s < KeyBindings::Slots; ++s)
        if (Key k = bindings.Get(a, s); k != Key::Unknown && KeyPressed(k)) return true;
    return false;
}

bool Input::PadActionHeld(PadAction a) const {
    // An empty slot holds Count, which Index turns into 0, the number of button A. Without the
    // check, holding A would trigger every action that has an empty slot.
    for (int s = 0; s < PadBindings::Slots; ++s)
        if (GamepadButton b = padBindings.Get(a, s); b != GamepadButton::Count && GamepadHeld(b)) return true;
    return false;
}

bool Input::PadActionPressed(PadAction a) const {
    for (int s = 0; s < PadBindings::Slots; ++s)
        if (GamepadButton b = padBindings.Get(a, s); b != GamepadButton::Count && GamepadPressed(b)) return true;
    return false;
}

GamepadButton Input::FirstPadButtonPressed() const {
    for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i)
        if (padPressed[i]) return static_cast<GamepadButton>(i);
    return GamepadButton::Count;
}

bool Input::AnyButtonPressed() const {
    return FirstKeyPressed() != Key::Unknown || FirstPadButtonPressed() != GamepadButton::Count;
}

Key Input::FirstKeyPressed() const {
    // Starts at 1 to pass over Unknown. The lowest number wins, not the earliest press: Escape (1)
    // comes before Enter (2) when both went down this frame.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (keysPressed[i]) return static_cast<Key>(i);
    return Key::Unknown;
}

void Input::Apply(const Pending& e) {
    switch (e.kind) {
        case Kind::Down:
            pointer.position = e.p;
            pointer.isTouch = e.down;
            // A second press while the pointer is already held moves it but raises no new pressed
            // flag.
            if (!pointer.held) pointer.pressed = true;
            pointer.held = true;
            lastDevice = Device::Pointer;
            break;
        case Kind::Move: pointer.position = e.p; break;
        case Kind::Up:
            pointer.position = e.p;
            if (pointer.held) pointer.released = true;
            pointer.held = false;
            break;
        case Kind::Key:
            // Both tests compare with the old held state, so keys is updated after them. A
            // repeated down therefore gives no second press.
            if (e.down && !keys[e.key]) keysPressed[e.key] = true;
            if (!e.down && keys[e.key]) keysReleased[e.key] = true;
            keys[e.key] = e.down;
            if (e.down) {
                // Covers the four steering actions, which relies on Up to Right being consecutive
                // in KeyAction. Other keys leave lastDevice alone.
                for (int a = static_cast<int>(KeyAction::Up); a <= static_cast<int>(KeyAction::Right); ++a)
                    for (int s = 0; s < KeyBindings::Slots; ++s)
                        if (bindings.Get(static_cast<KeyAction>(a), s) == static_cast<Key>(e.key)) lastDevice = Device::Keys;
            }
            break;
        case Kind::Text: typed += e.text; break;
        case Kind::Wheel: wheel += e.f; break;
        case Kind::Pad:
            gamepadConnected = e.down;
            leftStick = e.down ? ApplyDeadZone(e.p) : Vec2{};
            // A stick resting inside the dead zone does not take over as the last device.
            if (leftStick.SqrLength() > 0) lastDevice = Device::Gamepad;
            // Buttons held at the disconnect would otherwise stay held.
            if (!e.down) std::fill(std::begin(padHeld), std::end(padHeld), false);
            break;
        case Kind::PadButton:
            if (e.down && !padHeld[e.key]) padPressed[e.key] = true;
            if (e.down) lastDevice = Device::Gamepad;
            padHeld[e.key] = e.down;
            break;
    }
}

// Works on the stick's length, so the direction is kept. With a dead zone of 0.2, a raw (0.6, 0)
// has length 0.6, stretched to 0.4 / 0.8 = 0.5, giving (0.5, 0).
Vec2 Input::ApplyDeadZone(Vec2 raw) const {
    Vec2 v{Clamp(raw.x, -1, 1), Clamp(raw.y, -1, 1)};
    const float len = v.Length();
    // Also keeps the divisions below from dividing by zero, for a centred stick or a dead zone of
    // 1.
    if (len <= deadZone || deadZone >= 1) return {};
    const float stretched = std::min(1.0f, (len - deadZone) / (1 - deadZone));
    return v * (stretched / len);
}

}  // namespace sf
