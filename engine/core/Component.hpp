#pragma once
// Base of every behaviour. The engine calls the hooks below; see docs/ENGINE.md for
// the order within a frame. A component is owned by its GameObject and destroyed
// with it; refer to components that may die through Handle<T>.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentHooks.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace sf {

class GameObject;
class Transform;
class Engine;
class Scene;
class Collider;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Engine& engine() const;
    Scene& scene() const;
    const LifePtr& Life() const { return life; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool Destroyed() const { return !life->alive || destroyPending; }
    // Bits a room sets on its own component types (in their constructors), so a walk
    // over many objects tells its kinds apart without a dynamic_cast per component.
    // What each bit means belongs to the room (engine/ui/UiKinds.hpp).
    uint32_t KindBits() const { return kindBits; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopAllRoutines();

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Hooks, called by the engine. Update, AfterUpdate and PhysicsStep are called only
    // on components whose type overrides them (engine/core/ComponentHooks.hpp).
    virtual void OnCreate() {}    // once, when added to an active object (or when it first becomes active)
    virtual void OnEnable() {}    // each time it becomes enabled and active in the hierarchy
    virtual void OnDisable() {}
    virtual void OnStart() {}     // once, before its first Update
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void PhysicsStep() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}   // only for components that were created

protected:
    void AddKindBits(uint32_t bits) { kindBits |= bits; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    friend class RoutineScheduler;
    GameObject* owner = nullptr;
    uint32_t kindBits = 0;
    uint8_t hookBits = hooks::All;  // set from the type by AddComponent (engine/core/ComponentHooks.hpp)
    LifePtr life = std::make_shared<LifeToken>();
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool destroyPending = false;
    bool inStartQueue = false;
    bool hasRoutines = false;    // spares deactivation a walk over every routine
};

}  // namespace sf

#include "engine/core/GameObject.hpp"

namespace sf {
template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return owner->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
}  // namespace sf
