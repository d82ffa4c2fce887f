#include "engine/physics/Rigidbody.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace sf {

namespace {

// The body type of the object's colliders depends on this component: rebuild it.
void Rebuild(Component& c) {
    if (auto* world = c.engine().Get<PhysicsWorld>()) world->Rebuild(c.gameObject());
}

}  // namespace

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    if (IsActiveAndEnabled()) Rebuild(*this);
}

void Rigidbody::OnEnable() { Rebuild(*this); }
void Rigidbody::OnDisable() { Rebuild(*this); }

}  // namespace sf
