#pragma once
// Pointer events routed by the EventSystem to UI elements and world objects alike.
// A component receives them by also deriving from PointerHandler and overriding the
// calls it cares about. The target of each kind of event is the first handler, from
// the hit object up through its parents, that overrides that call: the defaults
// mark the event as not handled, so a button inside a scroll view takes the press
// and click while the scroll view takes the drag.
//
// The handler that took the press keeps receiving drag and up events wherever the
// pointer goes, until release. All calls come from the EventSystem's BeginFrame, on
// the main thread; a handler may destroy objects (destruction is deferred).
#include "engine/core/Math.hpp"

namespace sf {

class GameObject;

struct PointerEvent {
    Vec2 position;          // drawable pixels, origin top-left, y down
    Vec2 delta;             // movement since the last event of this press (drags: since the last drag)
    Vec2 pressPosition;     // where the press began
    int pointerId = 0;      // the primary pointer is 0
    GameObject* pressTarget = nullptr;  // the object pressed, if any; valid during the call only
    bool dragging = false;
    float scrollDelta = 0;  // OnScroll: wheel notches, positive away from the user
    // Set by the default implementations below: the event goes on to the parent.
    bool unhandled = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerUp(PointerEvent& e) { e.unhandled = true; }
    // Release over the element that took the press, without a drag in between.
    virtual void OnPointerClick(PointerEvent& e) { e.unhandled = true; }
    virtual void OnBeginDrag(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerDrag(PointerEvent& e) { e.unhandled = true; }
    virtual void OnEndDrag(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerEnter(PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerExit(PointerEvent& e) { e.unhandled = true; }
    // The mouse wheel turned over it.
    virtual void OnScroll(PointerEvent& e) { e.unhandled = true; }
    // Pixels the pointer must move after a press taken by this handler before a drag
    // begins; negative uses the EventSystem's threshold, 0 drags from the first move
    // (an object that must follow the finger at once).
    virtual float DragThreshold() const { return -1; }
};

}  // namespace sf
