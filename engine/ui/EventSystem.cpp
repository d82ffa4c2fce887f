/*
 * Turns each frame's pointer state into hover, press, drag, click and scroll calls on components
 * that are PointerHandlers. BeginFrame finds the object under the pointer, UI first and then the
 * world, and passes one PointerEvent through hover, press, move and release in that order. Press
 * stores its target and handler, and Move the drag handler, in handles, because these objects may
 * die before the release. Move and Release make sense only while pressing is true.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf {
namespace {

using Call = void (PointerHandler::*)(PointerEvent&);

// The list is built before any handler is called, so a handler that adds components to the object
// does not disturb the loop over them.
std::vector<Component*> HandlersOn(const GameObject& go) {
    std::vector<Component*> out;
    if (go.Destroyed() || !go.ActiveInHierarchy()) return out;
    for (const auto& c : go.Components())
        if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled() && !c->Destroyed()) out.push_back(c.get());
    return out;
}

// Calls the handlers from obj up through its parents until one handles the event.
Component* Bubble(GameObject* obj, PointerEvent& e, Call call) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->Parent())
        for (Component* c : HandlersOn(t->gameObject())) {
            // A call counts as handled unless it raises this flag, so it is cleared before each
            // one. The component returned is the first that left it down.
            e.unhandled = false;
            (dynamic_cast<PointerHandler*>(c)->*call)(e);
            if (!e.unhandled) return c;
        }
    return nullptr;
}

void Send(const Handle<Component>& target, PointerEvent& e, Call call) {
    Component* c = target.Get();
    // The target may have been destroyed or disabled since the press, in which case the call is
    // dropped. The cast below relies on targets coming from Bubble, which returns only
    // PointerHandlers.
    if (!c || c->Destroyed() || !c->IsActiveAndEnabled()) return;
    (dynamic_cast<PointerHandler*>(c)->*call)(e);
}

void SendAll(const GameObject& go, PointerEvent& e, Call call) {
    for (Component* c : HandlersOn(go)) (dynamic_cast<PointerHandler*>(c)->*call)(e);
}

// The camera ray through the point into the physics world: the nearest collider's object.
GameObject* CameraRayHit(Engine& engine, Vec2 screen) {
    auto* graphics = engine.Get<Graphics>();
    auto* physics = engine.Get<PhysicsWorld>();
    Camera* cam = graphics ? graphics->MainCamera() : nullptr;
    if (!physics || !cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay(screen);
    // The ray ends at the far clip plane and meets only layers present in both masks.
    const auto hit = physics->Raycast(ray.origin, ray.direction, cam->farClipPlane,
                                      Physics::DefaultRaycastLayers & cam->cullingMask);
    return hit ? hit->gameObject : nullptr;
}

bool Contains(const std::vector<Handle<GameObject>>& chain, const GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [&](const Handle<GameObject>& h) { return h.Get() == go; });
}

}  // namespace

EventSystem::EventSystem(Engine& e) : engine(e) { engine.services().Add<EventSystem>(this); }

EventSystem::~EventSystem() { engine.services().Remove<EventSystem>(this); }

void EventSystem::AddCanvas(Canvas* c) {
    // Removing first keeps the canvas from being listed twice and moves it to the end, as the
    // latest registered.
    RemoveCanvas(c);
    canvases.push_back(c);
}

void EventSystem::RemoveCanvas(Canvas* c) { std::erase(canvases, c); }

Graphic* EventSystem::RaycastUI(Vec2 screen) const {
    // Topmost first: highest draw order, and among equals the one registered last.
    std::vector<Canvas*> order(canvases.rbegin(), canvases.rend());
    // The copy is reversed and the sort is stable, so equal orders keep the latest first: A, B and
    // C with orders 100, 101 and 100 are searched as B, C, A.
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->DrawOrder() > b->DrawOrder(); });
    for (Canvas* c : order) {
        // Raycast walks the rectangles as they stand, so they must be arranged before it.
        c->UpdateLayout();
        if (Graphic* g = c->Raycast(screen)) return g;
    }
    return nullptr;
}

GameObject* EventSystem::HitObject(Vec2 screen, bool& overUi) const {
    if (Graphic* g = RaycastUI(screen)) {
        overUi = true;
        return &g->gameObject();
    }
    overUi = false;
    return worldRaycaster ? worldRaycaster(screen) : CameraRayHit(engine, screen);
}

Selectable* EventSystem::Selected() const { return dynamic_cast<Selectable*>(selected.Get()); }

void EventSystem::SetSelected(Selectable* s) {
    Selectable* old = Selected();
    if (old == s) return;
    // Stored before the callbacks, so that a handler asking for the selection already sees the new
    // one. Null clears it.
    selected = s;
    if (old && !old->Destroyed()) old->OnDeselect();
    if (s) s->OnSelect();
}

void EventSystem::BeginFrame(Engine&) {
    auto* input = engine.Get<Input>();
    if (!input) return;
    const PointerState& p = input->Pointer();
    GameObject* hit = FindHit(p, input->WheelDelta() != 0);

    PointerEvent e;
    e.position = p.position;
    e.delta = p.position - lastPosition;
    // A touch that is neither held nor just pressed hovers over nothing, so what it was over gets
    // its exit.
    UpdateHover(!p.isTouch || p.held || p.pressed ? hit : nullptr, e);
    if (p.pressed) {
        // A new press while one is still open closes the old one first, so its handlers get their
        // up call before the state is overwritten.
        if (pressing) Release(hit, e);
        Press(hit, e);
    }
    // Comes before the release, so the last movement of a drag is delivered before the drag ends.
    if (pressing) Move(e);
    if (p.released && pressing) Release(hit, e);
    if (input->WheelDelta() != 0) {
        e.scrollDelta = input->WheelDelta();
        Bubble(hit, e, &PointerHandler::OnScroll);
    }
    lastPosition = p.position;
}

// The hit is found again only when it may have changed: the pointer moved, pressed,
// released or scrolled, components came or went, the object hit is gone, or a few
// frames passed (things moving under a resting pointer). A resting pointer otherwise
// costs a walk over every canvas and a ray into the world each frame.
GameObject* EventSystem::FindHit(const PointerState& p, bool scrolled) {
    // An empty handle can mean that nothing was hit or that the object has died; hitWasObject
    // tells the two apart, and only the second forces a new search.
    const bool changed = !hitKnown || p.position != hitPosition || p.pressed || p.released || scrolled ||
                         p.held != hitHeld || engine.LiveVersion() != hitVersion || (hitObject.Get() == nullptr && hitWasObject);
    // If RecheckFrames is N, a resting pointer reuses the stored hit for N - 1 frames and searches
    // again on the Nth.
    if (!changed && ++framesSinceHit < RecheckFrames) return hitObject.Get();
    bool ui = false;
    GameObject* hit = HitObject(p.position, ui);
    overUI = ui;
    hitObject = hit;
    hitWasObject = hit != nullptr;
    hitPosition = p.position;
    hitHeld = p.held;
    hitVersion = engine.LiveVersion();
    hitKnown = true;
    framesSinceHit = 0;
    ++hitTests;
    return hit;
}

void EventSystem::UpdateHover(GameObject* hit, PointerEvent& e) {
    std::vector<Handle<GameObject>> chain;
    // The chain runs from the hit object to its root, and only the difference from the last chain
    // is told. Moving between two children of one panel exits the first and enters the second,
    // while the panel hears nothing. Exits go innermost first, enters outermost first.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) chain.emplace_back(&t->gameObject());
    const auto old = std::move(hoverChain);
    hoverChain = chain;
    for (const auto& h : old)
        if (GameObject* go = h.Get(); go && !Contains(chain, go)) SendAll(*go, e, &PointerHandler::OnPointerExit);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* go = it->Get(); go && !Contains(old, go)) SendAll(*go, e, &PointerHandler::OnPointerEnter);
}

void EventSystem::Press(GameObject* hit, PointerEvent& e) {
    pressing = true;
    dragging = false;
    clickEligible = true;
    pressPosition = lastDragPosition = e.position;
    pressObject = hit;
    e.pressPosition = pressPosition;
    e.pressTarget = hit;
    e.delta = {};
    Component* h = Bubble(hit, e, &PointerHandler::OnPointerDown);
    pressHandler = h;
    // A press handled by something that is not a Selectable, or by nothing, clears the selection.
    SetSelected(dynamic_cast<Selectable*>(h));
}

void EventSystem::Move(PointerEvent& e) {
    e.pressPosition = pressPosition;
    e.pressTarget = pressObject.Get();
    float threshold = dragThreshold;
    if (Component* ph = pressHandler.Get()) {
        const float own = dynamic_cast<PointerHandler*>(ph)->DragThreshold();
        // A negative value from the handler means that it has no threshold of its own.
        if (own >= 0) threshold = own;
    }
    // The inequality matters for a threshold of 0, where a resting pointer would otherwise start a
    // drag at once.
    if (!dragging && e.position != pressPosition && (e.position - pressPosition).Length() >= threshold) {
        dragging = true;
        e.dragging = true;
        e.delta = e.position - pressPosition;
        Component* d = Bubble(pressObject.Get(), e, &PointerHandler::OnBeginDrag);
        dragHandler = d;
        // Going back to the press point gives the first drag call the full distance. With a
        // threshold of 10, moving from x 100 to 112 sends a begin with 12 and a drag with 12;
        // going on to 115 sends 3.
        lastDragPosition = pressPosition;
        // If nobody takes the drag, the press stays eligible for a click however far the pointer
        // moves.
        if (d) {
            clickEligible = false;
            // The drag belongs to someone else (a scroll view around a button): the
            // press ends for the pressed element.
            if (d != pressHandler.Get()) {
                Send(pressHandler, e, &PointerHandler::OnPointerUp);
                // Without this, Release would send the same element a second OnPointerUp.
                pressHandler.Reset();
            }
        }
    }
    if (dragging && dragHandler && e.position != lastDragPosition) {
        e.dragging = true;
        e.delta = e.position - lastDragPosition;
        Send(dragHandler, e, &PointerHandler::OnPointerDrag);
        lastDragPosition = e.position;
    }
}

void EventSystem::Release(GameObject* hit, PointerEvent& e) {
    e.pressPosition = pressPosition;
    e.pressTarget = pressObject.Get();
    if (dragging && dragHandler) {
        e.dragging = true;
        e.delta = e.position - lastDragPosition;
        Send(dragHandler, e, &PointerHandler::OnEndDrag);
    }
    e.dragging = false;
    Send(pressHandler, e, &PointerHandler::OnPointerUp);
    // Fetched after the up call, which may have destroyed the handler.
    Component* ph = pressHandler.Get();
    GameObject* root = ph ? &ph->gameObject() : pressObject.Get();
    // The release has to land within the subtree of the object that handled the press, or of the
    // pressed object if none did, so letting go over a button's label still clicks the button.
    if (clickEligible && hit && root && hit->transform().IsChildOf(root->transform()))
        Bubble(hit, e, &PointerHandler::OnPointerClick);
    pressing = dragging = clickEligible = false;
    pressObject.Reset();
    pressHandler.Reset();
    dragHandler.Reset();
}

}  // namespace sf
