#pragma once
// The physics room: one Box2D world on the ground plane (world X/Z are Box2D x/y),
// stepped at the engine's fixed step in Subsystem::FixedStep, i.e. after the
// components' PhysicsStep. Each step:
//   1. moving colliders' transforms (position, heading, scale, layer) are pushed to
//      their bodies, dynamic Rigidbodies' velocities too;
//   2. Box2D steps;
//   3. dynamic Rigidbodies' positions are written back to their transforms;
//   4. trigger enter/exit are delivered (exits first, then by the colliders' entry
//      order), with the world unlocked: handlers may add, remove, enable and
//      disable colliders at once; new contacts show at the next step.
// Bodies: a dynamic Rigidbody gets a dynamic body moved by its velocity; a kinematic
// Rigidbody, and any collider under a Rigidbody, a dynamic body without gravity that
// follows its transform (Box2D never reports contacts between two non-dynamic
// bodies). Other colliders start as static bodies (two that stay still never
// meet); they are watched without a full scan every step (each new one for its
// first steps, then a slice of them per step), and one seen moving becomes a
// follower from then on (noticed within a few steps; give objects that start
// moving late a kinematic Rigidbody to be followed from their first move). Colliders marked isStatic are not watched at
// all. Registers itself and its Layers as services while it lives.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/physics/ContactRecorder.hpp"
#include "engine/physics/Layers.hpp"
#include "engine/physics/RaycastHit.hpp"

class b2World;
class b2Body;
class b2Fixture;

namespace sf {

class Engine;
class GameObject;
class Collider;
class Rigidbody;
struct Footprint;

class PhysicsWorld : public Subsystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Physics::Layers& layers() { return layerTable; }

    // Ray casts treat every collider as an upright prism: its ground footprint
    // extruded over its height (box size.y, sphere diameter, capsule height) around
    // its object's y. A ray meets a collider where it first enters that prism (at
    // distance 0 when it starts inside). direction need not be normalised; an
    // infinite maxDistance is cut at 10,000 units. Triggers are hit unless hitTriggers
    // is false.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = Physics::DefaultRaycastLayers,
                                      bool hitTriggers = true) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = Physics::DefaultRaycastLayers,
                                       bool hitTriggers = true) const;
    // Colliders whose footprint overlaps a circle around center on the ground.
    std::vector<Collider*> OverlapCircle(Vec3 center, float radius, uint32_t layerMask = Physics::AllLayers) const;

    void FixedStep(Engine& engine, float dt) override;

    size_t BodyCount() const { return bodies.size(); }
    b2World& Box2D() { return *world; }

    // Called by colliders and rigidbodies.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Sync(GameObject& object);
    void Rebuild(GameObject& object);

    enum class Kind;

private:
    struct Body;
    struct ColdEntry;
    Kind KindFor(GameObject& object, bool pinned) const;
    void Enlist(Body& body);
    void Delist(Body& body);
    void Promote(Body& body);
    void Reconcile();
    Body& BodyFor(GameObject& object, bool pinned);
    void DestroyBody(Body& body);
    void Attach(Body& body, Collider& collider);
    void Reshape(Body& body, Collider& collider, const Footprint& shape);
    void ApplyMass(Body& body);
    void Refilter(Body& body);
    bool Push(Body& body, bool mayPromote);
    void MakeCold(Body& body);
    void PushAll();
    void PullAll();
    void Deliver();
    void Send(GameObject& to, Collider& other, bool enter);
    bool Current(const Collider& c, uint32_t generation) const;
    int LayerOf(const Collider& c) const;
    void Candidates(Vec3 origin, Vec3 dir, float length, std::vector<b2Fixture*>& out) const;
    std::vector<RaycastHit> Cast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                 bool hitTriggers, bool firstOnly) const;

    Engine& engine;
    Physics::Layers layerTable;
    ContactRecorder recorder;
    std::unique_ptr<b2World> world;
    std::unordered_map<const GameObject*, std::unique_ptr<Body>> bodies;
    std::vector<Body*> movers;  // dynamic bodies: pushed every step
    std::vector<Body*> fresh;   // new static bodies: checked every step for a while
    std::vector<ColdEntry> cold;  // older static bodies: glanced at a slice per step
    size_t coldCursor = 0;
    uint64_t stepCount = 0;
    std::vector<ContactEvent> delivering;
    std::vector<ContactEvent> rebegins;  // touching pairs of bodies promoted this step
    uint64_t layersVersion = 0;
    uint64_t nextSerial = 0;
};

}  // namespace sf
