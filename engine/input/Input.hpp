#pragma once
// The frame's input state, filled from window events (or injected by tests and
// autoplay) at the start of each frame. The primary pointer is the mouse's left
// button or the first finger; positions are in drawable pixels (Graphics::ScreenSize).
//
// Inject* calls queue events; BeginFrame applies the queue in order, so a press and a
// release injected in one frame still give that frame one press and one release
// (pressed and released both true, held false at its end). Register the subsystem
// with engine.services().Add<Input>(&input) and engine.AddSubsystem(&input).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"

namespace sf {

enum class Key : int {
    Unknown = 0, Escape, Enter, Space, Backspace, Tab, Left, Right, Up, Down, W, A, S, D, F11, F12, Delete, Home, End,
    Count
};

enum class GamepadButton : int { A = 0, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Count };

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
    // Back key (Escape, or the gamepad's Back) pressed this frame: the phone's back key.
    bool BackPressed() const { return KeyPressed(Key::Escape) || GamepadPressed(GamepadButton::Back); }

    // Stick deflection below this reads as zero; above it the range is stretched so
    // the stick still reaches 1.
    float deadZone = 0.2f;

    // Feeding, by the window backend or by tests/autoplay. Changes apply to the next frame.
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
    enum class Kind : int { Down, Move, Up, Key, Text, Wheel, Pad, PadButton };
    struct Pending { Kind kind; Vec2 p; int key = 0; bool down = false; std::string text; float f = 0; };
    static int Index(Key k) { int i = static_cast<int>(k); return i >= 0 && i < static_cast<int>(Key::Count) ? i : 0; }
    static int Index(GamepadButton b) {
        int i = static_cast<int>(b);
        return i >= 0 && i < static_cast<int>(GamepadButton::Count) ? i : 0;
    }
    void Apply(const Pending& e);
    Vec2 ApplyDeadZone(Vec2 raw) const;

    std::vector<Pending> queue;
    PointerState pointer;
    Vec2 lastPosition;
    bool keys[static_cast<int>(Key::Count)]{};
    bool keysPressed[static_cast<int>(Key::Count)]{};
    bool keysReleased[static_cast<int>(Key::Count)]{};
    bool padHeld[static_cast<int>(GamepadButton::Count)]{};
    bool padPressed[static_cast<int>(GamepadButton::Count)]{};
    bool gamepadConnected = false;
    Vec2 leftStick;
    float wheel = 0;
    std::string typed;
    std::function<void(float, int)> rumbleSink;
    int rumbles = 0;
};

}  // namespace sf
