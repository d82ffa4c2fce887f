/*
 * Ties a component to its owner object and to the engine: the enabled flag decides which hooks
 * fire, and routines go to the engine's scheduler with the component as their owner.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"

namespace sf {

Component::~Component() { life->alive = false; }

Transform& Component::transform() const { return owner->transform(); }
Engine& Component::engine() const { return owner->engine(); }
Scene& Component::scene() const { return owner->scene(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy() && !destroyPending; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before creation only the flag is stored; Engine::Activate reads it later, after OnCreate.
    if (!created) return;
    if (value && owner->ActiveInHierarchy()) engine().Activate(*this);
    else if (!value && enabledCalled) {
        // Cleared before the hook, so a deactivation from inside OnDisable cannot call it again.
        enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy() || Destroyed()) return {};  // an inactive object runs no routines
    return engine().routines().Start(this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& h) { engine().routines().Stop(h); }
void Component::StopAllRoutines() { engine().routines().StopAll(this); }

}  // namespace sf
