#pragma once
// Routes the primary pointer to UI elements and world objects (see
// engine/input/PointerHandler.hpp for the handler side). Each frame, in BeginFrame
// (add it after Input so it sees this frame's input):
//   1. the topmost raycast target of the topmost canvas under the pointer is hit;
//      when no UI element is, the camera ray cast into the physics world is;
//   2. objects the pointer entered or left get OnPointerEnter / OnPointerExit
//      (the hit object and all its parents);
//   3. a press goes to the first handler of OnPointerDown from the hit object up;
//      that handler keeps getting OnPointerUp (and the drag handler the drags)
//      wherever the pointer goes; a drag starts once the pointer has moved
//      dragThreshold pixels, at the first OnBeginDrag handler from the pressed object
//      up; a drag taken by another handler than the press's cancels the click;
//   4. a release over the pressed element without a drag gives OnPointerClick;
//   5. a turn of the mouse wheel goes to the first OnScroll handler from the hit object up.
// It also keeps the selected Selectable (an InputField takes typing while selected),
// and raises ButtonPressed for every button press that goes through, whatever made it
// (a click, a key, the built-in player): the one place an interface sound listens to.
// Register: the constructor adds it to engine.services(); the owner adds it to the
// engine's subsystems.
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {

class Button;
class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;
class Selectable;
struct PointerState;

class EventSystem : public Subsystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Raised by Button::Press before the button's own onClick.
    Event<Button&> ButtonPressed;

    // Pixels the pointer must move from the press before a drag begins (unless the
    // handler that took the press names its own, PointerHandler::DragThreshold).
    float dragThreshold = 10;

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // The topmost UI raycast target under a screen point, over every canvas.
    Graphic* RaycastUI(Vec2 screen) const;
    // The pointer is over a UI raycast target (as of this frame's routing).
    bool IsPointerOverUI() const { return overUI; }
    // What the pointer hits this frame (UI element or world object), if anything.
    GameObject* PointerTarget() const { return hoverChain.empty() ? nullptr : hoverChain.front().Get(); }
    // The component that took the current press (null when none or released).
    Component* PressTarget() const { return pressHandler.Get(); }
    bool Dragging() const { return dragging; }
    // Frames after which a resting pointer's hit is found again anyway.
    static constexpr int RecheckFrames = 6;
    // Hit tests made so far (each walks the canvases and casts into the world).
    uint64_t HitTests() const { return hitTests; }

    // The world behind the UI: the object hit by the ray through a screen point, or
    // null. By default the main camera's ray is cast into the PhysicsWorld (the
    // nearest collider, triggers included, on the layers the camera films);
    // tests and tools may replace it.
    using WorldRaycaster = std::function<GameObject*(Vec2 screen)>;
    void SetWorldRaycaster(WorldRaycaster r) { worldRaycaster = std::move(r); }

    Selectable* Selected() const;
    // Deselects the previous selectable (OnDeselect) and selects s (OnSelect).
    void SetSelected(Selectable* s);

    void BeginFrame(Engine&) override;

private:
    GameObject* HitObject(Vec2 screen, bool& overUi) const;
    GameObject* FindHit(const PointerState& p, bool scrolled);
    void UpdateHover(GameObject* hit, PointerEvent& e);
    void Press(GameObject* hit, PointerEvent& e);
    void Move(PointerEvent& e);
    void Release(GameObject* hit, PointerEvent& e);

    Engine& engine;
    std::vector<Canvas*> canvases;
    WorldRaycaster worldRaycaster;
    std::vector<Handle<GameObject>> hoverChain;  // hit object first, then its parents
    Handle<GameObject> pressObject;
    Handle<Component> pressHandler;
    Handle<Component> dragHandler;
    Handle<Component> selected;
    Vec2 pressPosition;
    Vec2 lastPosition;
    Vec2 lastDragPosition;
    bool pressing = false;
    bool dragging = false;
    bool clickEligible = false;
    bool overUI = false;
    Handle<GameObject> hitObject;
    Vec2 hitPosition;
    uint64_t hitVersion = 0;
    uint64_t hitTests = 0;
    int framesSinceHit = 0;
    bool hitKnown = false;
    bool hitHeld = false;
    bool hitWasObject = false;
};

}  // namespace sf
