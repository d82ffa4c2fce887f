#pragma once
// The frame's input state, filled from window events (or injected by tests and
// scripts) at the start of each frame. The primary pointer is the mouse's left
// button or the first finger; positions are in drawable pixels (Graphics::ScreenSize).
//
// Inject* calls queue events; BeginFrame applies the queue in order, so a press and a
// release injected in one frame still give that frame one press and one release
// (pressed and released both true, held false at its end). Register the subsystem
// with engine.services().Add<Input>(&input) and engine.AddSubsystem(&input).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"

namespace sf {

// The first entries keep their numbers (recorded input and tests use them); the rest
// of the letters, the digits and a few more follow so any of them can be bound.
enum class Key : int {
    Unknown = 0, Escape, Enter, Space, Backspace, Tab, Left, Right, Up, Down, W, A, S, D, F11, F12, Delete, Home, End,
    B, C, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    LeftShift, RightShift, LeftCtrl, RightCtrl, Insert, PageUp, PageDown, Backquote,
    Count
};

// A key's short name ("W", "Up", "Escape", "5"), and back; Unknown for a name no key has.
const char* KeyName(Key k);
Key KeyFromName(std::string_view name);

// The keys of the game's actions: steering and the back key. Each action has two
// slots; a slot holds Key::Unknown when empty. Defaults: WASD and the arrows, Escape.
enum class KeyAction : int { Up = 0, Down, Left, Right, Back, Count };

class KeyBindings {
public:
    static constexpr int Slots = 2;
    KeyBindings() { ResetDefaults(); }
    Key Get(KeyAction a, int slot) const;
    // Binds key to the slot; the key leaves any other slot it held, so one key never
    // does two things.
    void Set(KeyAction a, int slot, Key key);
    void ResetDefaults();
    // "Up=W,Up;Down=S,Down;..." and back; unknown parts are skipped, so a damaged
    // text keeps the defaults where it cannot be read.
    std::string ToText() const;
    void FromText(std::string_view text);

private:
    Key keys[static_cast<int>(KeyAction::Count)][Slots]{};
};

// The first entries keep their numbers; the d-pad came later.
enum class GamepadButton : int {
    A = 0, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

// A button's short name ("A", "Back", "DPadUp"), and back; Count for a name no button has.
const char* GamepadButtonName(GamepadButton b);
GamepadButton GamepadButtonFromName(std::string_view name);

// The gamepad buttons of the menus' actions, remappable as the keys are: two slots per
// action, GamepadButton::Count when empty. Defaults: A submits, B or Back goes back,
// the d-pad moves.
enum class PadAction : int { Submit = 0, Back, Up, Down, Left, Right, Count };

class PadBindings {
public:
    static constexpr int Slots = 2;
    PadBindings() { ResetDefaults(); }
    GamepadButton Get(PadAction a, int slot) const;
    // Binds the button to the slot; it leaves any other slot it held.
    void Set(PadAction a, int slot, GamepadButton b);
    void ResetDefaults();
    // "Submit=A,;Back=B,Back;..." and back; unknown parts keep what was there.
    std::string ToText() const;
    void FromText(std::string_view text);
    static const char* ActionName(PadAction a);

private:
    GamepadButton buttons[static_cast<int>(PadAction::Count)][Slots]{};
};

// One change of input as the window (or a test, or a script) feeds it. A frame's
// input is the list of these applied at its start (Input::Applied), which is what a
// replay keeps.
struct InputEvent {
    enum class Kind : int { Down, Move, Up, Key, Text, Wheel, Pad, PadButton };
    Kind kind = Kind::Move;
    Vec2 p;             // pointer position (Down, Move, Up) or raw stick (Pad)
    int key = 0;        // Key or GamepadButton number
    bool down = false;  // key or button down; touch (Down); connected (Pad)
    std::string text;   // Text
    float f = 0;        // wheel (Wheel)
};

struct PointerState {
    Vec2 position;        // drawable pixels, origin top-left
    Vec2 delta;           // movement since the last frame
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool isTouch = false;
};

class Input : public Subsystem {
public:
    const PointerState& Pointer() const { return pointer; }
    bool PrimaryHeld() const { return pointer.held; }
    bool KeyHeld(Key k) const { return keys[Index(k)]; }
    bool KeyPressed(Key k) const { return keysPressed[Index(k)]; }
    bool KeyReleased(Key k) const { return keysReleased[Index(k)]; }
    bool GamepadConnected() const { return gamepadConnected; }
    Vec2 LeftStick() const { return leftStick; }       // x right, y up, each in [-1, 1], dead zone applied
    bool GamepadHeld(GamepadButton b) const { return padHeld[Index(b)]; }
    bool GamepadPressed(GamepadButton b) const { return padPressed[Index(b)]; }
    float WheelDelta() const { return wheel; }
    // UTF-8 text typed this frame, and edit keys (Backspace etc. via KeyPressed).
    const std::string& TextTyped() const { return typed; }
    // Back key (Escape unless rebound, or the gamepad's B or Back unless rebound) pressed
    // this frame: the phone's back key. Once ConsumeBack() was called in the frame (a
    // drop-down list closed by it), it reads false for everyone after, so one press
    // closes one thing.
    bool BackPressed() const {
        return !backConsumed && (ActionPressed(KeyAction::Back) || PadActionPressed(PadAction::Back));
    }
    void ConsumeBack() { backConsumed = true; }
    bool ActionHeld(KeyAction a) const;
    bool ActionPressed(KeyAction a) const;
    KeyBindings& Bindings() { return bindings; }
    const KeyBindings& Bindings() const { return bindings; }
    bool PadActionHeld(PadAction a) const;
    bool PadActionPressed(PadAction a) const;
    PadBindings& PadButtons() { return padBindings; }
    const PadBindings& PadButtons() const { return padBindings; }
    // The first gamepad button pressed this frame (Count when none).
    GamepadButton FirstPadButtonPressed() const;
    // A key or gamepad button went down this frame (what brings the focus ring back).
    bool AnyButtonPressed() const;
    // The first key pressed this frame (Unknown when none): what a "press a key to
    // bind" prompt takes.
    Key FirstKeyPressed() const;

    // What the player steered or pointed with last: the pointer (mouse or touch), the
    // keys bound to steering, or the gamepad's stick.
    enum class Device { Pointer, Keys, Gamepad };
    Device LastDevice() const { return lastDevice; }

    // Stick deflection below this reads as zero; above it the range is stretched so
    // the stick still reaches 1.
    float deadZone = 0.2f;

    // Feeding, by the window backend or by tests and scripts. Changes apply to the next frame.
    void InjectPointerDown(Vec2 p, bool touch = false);
    void InjectPointerMove(Vec2 p);
    void InjectPointerUp(Vec2 p);
    void InjectKey(Key k, bool down);
    void InjectText(const std::string& utf8);
    void InjectWheel(float dy);
    void InjectGamepad(bool connected, Vec2 stick);  // raw stick, before the dead zone
    void InjectGamepadButton(GamepadButton b, bool down);
    // Drops every state: nothing held, nothing queued (e.g. when the app is paused).
    void Reset();

    // The events applied at the start of this frame, in order.
    const std::vector<InputEvent>& Applied() const { return applied; }
    // Replaying: the Inject* calls above no longer reach the game (a viewer's keys and
    // the built-in player's presses go to viewerSink instead, when set), and only
    // InjectRecorded feeds the frames.
    void SetReplaying(bool on, std::function<void(const InputEvent&)> viewerSink = {});
    bool Replaying() const { return replaying; }
    void InjectRecorded(const InputEvent& e) { queue.push_back(e); }
    // What is held and where the pointer is, between frames: a run that restores another
    // run's state and then applies the same events reads the same input.
    struct State {
        PointerState pointer;
        Vec2 lastPosition;
        std::vector<bool> keys, padHeld;
        bool gamepadConnected = false;
        Vec2 leftStick;
        Device lastDevice = Device::Pointer;
        std::string bindings;
    };
    State GetState() const;
    void SetState(const State& state);

    // Gamepad rumble (the haptics stand-in). The window backend installs the sink
    // while a controller is open; without one Rumble only records the request.
    void SetRumbleSink(std::function<void(float strength, int ms)> sink) { rumbleSink = std::move(sink); }
    void Rumble(float strength, int milliseconds);
    int RumbleCount() const { return rumbles; }

    void BeginFrame(Engine&) override;  // moves injected events into this frame's state
    // Keys and buttons held when the app loses focus would never see their release.
    void AppPause(Engine&, bool paused) override {
        if (paused) Reset();
    }

private:
    using Kind = InputEvent::Kind;
    using Pending = InputEvent;
    void Push(Pending e);
    static int Index(Key k) { int i = static_cast<int>(k); return i >= 0 && i < static_cast<int>(Key::Count) ? i : 0; }
    static int Index(GamepadButton b) {
        int i = static_cast<int>(b);
        return i >= 0 && i < static_cast<int>(GamepadButton::Count) ? i : 0;
    }
    void Apply(const Pending& e);
    Vec2 ApplyDeadZone(Vec2 raw) const;

    std::vector<Pending> queue;
    std::vector<Pending> applied;
    bool replaying = false;
    std::function<void(const InputEvent&)> viewer;
    PointerState pointer;
    Vec2 lastPosition;
    bool keys[static_cast<int>(Key::Count)]{};
    bool keysPressed[static_cast<int>(Key::Count)]{};
    bool keysReleased[static_cast<int>(Key::Count)]{};
    bool padHeld[static_cast<int>(GamepadButton::Count)]{};
    bool padPressed[static_cast<int>(GamepadButton::Count)]{};
    bool gamepadConnected = false;
    Vec2 leftStick;
    KeyBindings bindings;
    PadBindings padBindings;
    bool backConsumed = false;
    Device lastDevice = Device::Pointer;
    float wheel = 0;
    std::string typed;
    std::function<void(float, int)> rumbleSink;
    int rumbles = 0;
};

}  // namespace sf
