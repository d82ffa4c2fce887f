#pragma once
// Keyboard and gamepad focus for every screen, with no wiring per window. Each frame
// (BeginFrame, after the EventSystem) it reads the menu keys and the gamepad:
//   - directions: the arrows and the other keys bound to steering, the pad's d-pad
//     (PadBindings) and the left stick, repeated while held; they move the focus to
//     the nearest reachable Selectable that way (after the focused one's OnMove had its
//     say); Tab and Shift+Tab go through them in reading order;
//   - submit: Enter or Space, the pad's A: OnSubmit of the focused element (a Button's
//     Press, a Toggle's flip, an InputField's edit);
//   - back (Input::BackPressed): the focused element's OnCancel, else the top
//     FocusScope's onBack; either one that uses it consumes the press.
// Reachable means a pointer could press it now (Selectable::FocusReachable): the
// elements under an open window's dim are not, so the focus is always on the top
// window's buttons. A window that opens over the focus moves it into the window; one
// that closes gives it back to what had it before. The first key press only shows the
// ring (on the focus kept from before, or the top scope's firstSelected, else the
// element nearest the screen's centre); moving or pressing the mouse hides it again.
// A scroll view holding the focused element scrolls to show it.
//
// It stays out of the way while an InputField is being typed into, while a component
// captures the keys (Capture: a "press a key to bind" prompt), and while an on-screen
// Joystick can be reached (the arena: directions steer the dragon there).
//
// Register: the constructor adds it to engine.services(); the owner adds it to the
// subsystems after the EventSystem.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/render/DrawLayer.hpp"

namespace sf {

class Component;
class Engine;
class FocusScope;
class Selectable;
struct Rect;

class FocusNavigator : public Subsystem, public DrawLayer {
public:
    static constexpr int RingOrder = 999;  // over every canvas, under the loading cover and overlays
    static constexpr double RepeatDelay = 0.4;
    static constexpr double RepeatInterval = 0.12;

    explicit FocusNavigator(Engine& engine);
    ~FocusNavigator() override;
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    Selectable* Focused() const;
    bool RingVisible() const { return ringVisible; }
    // Focuses s and shows the ring (null hides it).
    void SetFocused(Selectable* s);
    // The elements the focus may go to now, the top scope's only when it has any.
    std::vector<Selectable*> Candidates() const;
    // While owner holds a capture (and is enabled) the navigator reads nothing.
    void Capture(Component& owner);
    void ReleaseCapture(const Component& owner);
    bool Captured() const;
    // Directions and submits taken so far (each moved or pressed something).
    uint64_t Moves() const { return moves; }

    void BeginFrame(Engine&) override;
    int DrawOrder() const override { return RingOrder; }
    void Draw(DrawList& list, Vec2 screenSize) override;

private:
    Vec2 ReadDirection(double now);
    bool Passive() const;
    bool DirectionsTaken() const;
    bool Valid(const Selectable* s) const;
    void EnsureFocus();
    void Move(Vec2 dir);
    void Cycle(int step);
    void Focus(Selectable* s);
    void Remember(Selectable& s);
    void FollowInScroll(Selectable& s);
    bool Back();
    FocusScope* TopScope(const std::vector<Selectable*>& elements, bool withBack) const;

    Engine& engine;
    Handle<Component> focused;
    std::vector<Handle<Component>> history;  // earlier focuses, the latest last
    Handle<Component> capturer;
    bool ringVisible = false;
    Vec2 heldDir;
    double heldSince = 0;
    double lastRepeat = 0;
    uint64_t moves = 0;
    bool registered = false;
};

}  // namespace sf
