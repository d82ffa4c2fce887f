/*
 * Passes a collider's enabling, disabling and syncing on to the PhysicsWorld service, and does
 * nothing while there is none.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace sf {

Rigidbody* Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::OnEnable() {
    if (auto* world = engine().Get<PhysicsWorld>()) world->Add(*this);
}

void Collider::OnDisable() {
    if (auto* world = engine().Get<PhysicsWorld>()) world->Remove(*this);
}

void Collider::SyncTransform() {
    if (auto* world = engine().Get<PhysicsWorld>()) world->Sync(gameObject());
}

}  // namespace sf
