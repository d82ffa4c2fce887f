#pragma once
// Base of the colliders. A collider is projected on the ground plane (world X/Z are
// the physics x/y) and becomes a fixture of its object's body; a trigger is a sensor.
// Sizes follow the transform's lossy scale.
//
// Trigger enter/exit go, after each physics step, to every live component of the
// collider's own object (also disabled ones, so a handler can enable a behaviour in
// response). Disabling the collider, deactivating its object or destroying it
// leaves all its contacts silently (no exit calls); enabling or reactivating it
// again fires enter on the next step for whatever it overlaps then.
//
// Objects move by their transform; the world reads the transforms of moving
// colliders before every step. A collider marked isStatic gets a static body that is
// not watched: call SyncTransform() after moving it or changing its size.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Footprint.hpp"

class b2Fixture;

namespace sf {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Vec3 center{0, 0, 0};
    bool isTrigger = false;
    bool isStatic = false;  // read when the collider enters the world

    // The footprint for a lossy scale.
    virtual Footprint Shape(Vec3 scale) const = 0;

    Rigidbody* AttachedRigidbody() const;
    // In the physics world now (enabled on an active object, with a world to be in).
    bool InWorld() const { return fixture != nullptr; }
    // Re-reads the transform, the layer and the size (static colliders, or at once).
    void SyncTransform();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2Fixture* fixture = nullptr;
    Footprint applied;
    uint64_t serial = 0;      // entry order into the world, for a stable delivery order
    uint32_t generation = 0;  // bumped each time it enters the world
};

}  // namespace sf
