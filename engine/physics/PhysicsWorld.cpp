#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace sf {

struct PhysicsWorld::Body {
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    Rigidbody* rigidbody = nullptr;  // a dynamic Rigidbody moving the body by velocity
    std::vector<Collider*> colliders;
    Vec3 position;                   // transform values last pushed
    float yaw = 0;
    Vec3 scale{1, 1, 1};
    int layer = 0;
    bool isStatic = false;
    size_t moverIndex = 0;
};

namespace {

constexpr float MinExtent = 1e-3f;
// Bodies that follow their transforms push dynamic Rigidbodies aside rather than
// being pushed (and are put back where their transform says if they are).
constexpr float FollowerDensity = 1000.0f;

b2Vec2 Ground(Vec3 v) { return {v.x, v.z}; }
// A positive yaw turns +Z towards +X: clockwise seen from above, negative in Box2D.
float BodyAngle(float yawDegrees) { return -yawDegrees * Deg2Rad; }

Rigidbody* DynamicRigidbody(GameObject& obj) {
    auto* rb = obj.GetComponent<Rigidbody>();
    return rb && rb->IsActiveAndEnabled() && !rb->IsKinematic() ? rb : nullptr;
}

void Fill(b2CircleShape& c, const Footprint& f) {
    c.m_p = {f.center.x, f.center.y};
    c.m_radius = std::max(f.radius, MinExtent);
}

void Fill(b2PolygonShape& p, const Footprint& f) {
    p.SetAsBox(std::max(f.halfExtents.x, MinExtent), std::max(f.halfExtents.y, MinExtent), {f.center.x, f.center.y}, 0);
}

b2Filter FilterFor(const Physics::Layers& layers, int layer) {
    b2Filter filter;
    const int l = std::clamp(layer, 0, Physics::LayerCount - 1);
    // Box2D filters are 16 bits wide: use the low half of the 32-layer matrix for
    // layers 0-15 and fold 16-31 onto them (pairs there are still checked exactly
    // before delivery).
    filter.categoryBits = static_cast<uint16_t>(1u << (l & 15));
    const uint32_t mask = layers.CollisionMask(l);
    filter.maskBits = static_cast<uint16_t>((mask & 0xFFFFu) | (mask >> 16));
    return filter;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : engine(e), world(std::make_unique<b2World>(b2Vec2{0, 0})) {
    world->SetContactListener(&recorder);
    // A resting body next to a collider that appears under it must still meet it.
    world->SetAllowSleeping(false);
    recorder.events.reserve(256);
    delivering.reserve(256);
    layersVersion = layerTable.Version();
    engine.services().Add<PhysicsWorld>(this);
    engine.services().Add<Physics::Layers>(&layerTable);
}

PhysicsWorld::~PhysicsWorld() {
    engine.services().Remove<PhysicsWorld>(this);
    engine.services().Remove<Physics::Layers>(&layerTable);
    for (auto& [obj, body] : bodies)
        for (auto* c : body->colliders) c->fixture = nullptr;
    world->SetContactListener(nullptr);
}

PhysicsWorld::Body& PhysicsWorld::BodyFor(GameObject& obj, bool isStatic) {
    if (auto it = bodies.find(&obj); it != bodies.end()) return *it->second;
    auto record = std::make_unique<Body>();
    Body& b = *record;
    b.object = &obj;
    b.rigidbody = DynamicRigidbody(obj);
    b.isStatic = isStatic && !obj.GetComponent<Rigidbody>();
    const Transform& t = obj.transform();
    b.position = t.Position();
    b.yaw = t.Rotation().YawDegrees();
    b.scale = t.LossyScale();
    b.layer = obj.layer;
    b2BodyDef def;
    def.type = b.isStatic ? b2_staticBody : b2_dynamicBody;
    def.position = Ground(b.position);
    def.angle = BodyAngle(b.yaw);
    def.fixedRotation = true;
    def.gravityScale = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = world->CreateBody(&def);
    if (!b.isStatic) {
        b.moverIndex = movers.size();
        movers.push_back(&b);
    }
    bodies.emplace(&obj, std::move(record));
    return b;
}

void PhysicsWorld::DestroyBody(Body& b) {
    for (auto* c : b.colliders) c->fixture = nullptr;
    if (!b.isStatic) {
        Body* last = movers.back();
        movers[b.moverIndex] = last;
        last->moverIndex = b.moverIndex;
        movers.pop_back();
    }
    world->DestroyBody(b.body);  // its contacts end silently: we are not stepping
    bodies.erase(b.object);
}

void PhysicsWorld::Add(Collider& c) {
    if (c.fixture || !c.gameObject().ActiveInHierarchy() || c.Destroyed()) return;
    Body* b = &BodyFor(c.gameObject(), c.isStatic);
    if (b->isStatic && !c.isStatic) {
        // A moving collider joins a static body: the body must become a follower.
        std::vector<Collider*> keep = b->colliders;
        DestroyBody(*b);
        b = &BodyFor(c.gameObject(), false);
        for (auto* k : keep) Attach(*b, *k);
    }
    Attach(*b, c);
}

void PhysicsWorld::Attach(Body& b, Collider& c) {
    const Footprint f = c.Shape(b.scale);
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (f.kind == Footprint::Kind::Circle) {
        Fill(circle, f);
        def.shape = &circle;
    } else {
        Fill(box, f);
        def.shape = &box;
    }
    def.isSensor = c.isTrigger;
    def.friction = 0;
    def.density = b.rigidbody ? 1.0f : FollowerDensity;
    def.filter = FilterFor(layerTable, b.layer);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture = b.body->CreateFixture(&def);
    c.applied = f;
    if (c.serial == 0) c.serial = ++nextSerial;
    ++c.generation;
    b.colliders.push_back(&c);
    ApplyMass(b);
}

void PhysicsWorld::ApplyMass(Body& b) {
    if (!b.rigidbody) return;
    b2MassData mass;
    b.body->GetMassData(&mass);
    mass.mass = std::max(b.rigidbody->mass, 1e-4f);
    b.body->SetMassData(&mass);
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.fixture) return;
    auto it = bodies.find(&c.gameObject());
    if (it == bodies.end()) {
        c.fixture = nullptr;
        return;
    }
    Body& b = *it->second;
    std::erase(b.colliders, &c);
    if (b.colliders.empty()) {
        b.colliders.push_back(&c);
        DestroyBody(b);
        return;
    }
    b.body->DestroyFixture(c.fixture);
    c.fixture = nullptr;
}

void PhysicsWorld::Rebuild(GameObject& obj) {
    auto it = bodies.find(&obj);
    if (it == bodies.end() || !obj.ActiveInHierarchy()) return;
    std::vector<Collider*> keep = it->second->colliders;
    DestroyBody(*it->second);
    // The first collider decides whether the new body is static; a moving one
    // added after it turns the body into a follower.
    std::stable_partition(keep.begin(), keep.end(), [](Collider* c) { return c->isStatic; });
    for (auto* c : keep) Add(*c);
}

void PhysicsWorld::Sync(GameObject& obj) {
    auto it = bodies.find(&obj);
    if (it == bodies.end()) return;
    Body& b = *it->second;
    const bool wantStatic = !obj.GetComponent<Rigidbody>() &&
        std::all_of(b.colliders.begin(), b.colliders.end(), [](Collider* c) { return c->isStatic; });
    if (wantStatic != b.isStatic) Rebuild(obj);
    else Push(b);
}

void PhysicsWorld::Reshape(Body& b, Collider& c, const Footprint& f) {
    b2Shape* shape = c.fixture->GetShape();
    const bool wasCircle = shape->GetType() == b2Shape::e_circle;
    if (wasCircle != (f.kind == Footprint::Kind::Circle)) {
        std::erase(b.colliders, &c);
        b.body->DestroyFixture(c.fixture);
        Attach(b, c);
        return;
    }
    // Changed in place, so that growing does not end and restart its contacts.
    if (wasCircle) Fill(*static_cast<b2CircleShape*>(shape), f);
    else Fill(*static_cast<b2PolygonShape*>(shape), f);
    c.applied = f;
    b.body->ResetMassData();
    ApplyMass(b);
}

void PhysicsWorld::Refilter(Body& b) {
    const b2Filter filter = FilterFor(layerTable, b.layer);
    for (auto* c : b.colliders) c->fixture->SetFilterData(filter);
}

// Pushes the transform's values to the body; true when anything changed.
bool PhysicsWorld::Push(Body& b) {
    const Transform& t = b.object->transform();
    const Vec3 position = t.Position();
    const float yaw = t.Rotation().YawDegrees();
    b.scale = t.LossyScale();
    bool reshaped = false;
    for (size_t i = 0; i < b.colliders.size(); ++i) {
        Collider& c = *b.colliders[i];
        const Footprint f = c.Shape(b.scale);
        if (!(f == c.applied)) {
            Reshape(b, c, f);
            reshaped = true;
        }
        if (c.fixture->IsSensor() != c.isTrigger) c.fixture->SetSensor(c.isTrigger);
    }
    if (b.object->layer != b.layer) {
        b.layer = b.object->layer;
        Refilter(b);
    }
    if (!reshaped && position == b.position && yaw == b.yaw) return false;
    b.position = position;
    b.yaw = yaw;
    // SetTransform also refreshes the broad-phase boxes after a reshape.
    b.body->SetTransform(Ground(position), BodyAngle(yaw));
    return true;
}

void PhysicsWorld::PushAll() {
    for (Body* b : movers) {
        Push(*b);
        if (b->rigidbody) {
            const Vec3 v = b->rigidbody->velocity;
            b->body->SetLinearVelocity({v.x, v.z});
        } else {
            b->body->SetLinearVelocity({0, 0});
        }
    }
}

void PhysicsWorld::PullAll() {
    for (Body* b : movers) {
        const b2Vec2 p = b->body->GetPosition();
        if (b->rigidbody) {
            const b2Vec2 v = b->body->GetLinearVelocity();
            b->rigidbody->velocity.x = v.x;
            b->rigidbody->velocity.z = v.y;
            if (p.x == b->position.x && p.y == b->position.z) continue;
            b->position.x = p.x;
            b->position.z = p.y;
            b->object->transform().SetPosition(b->position);
        } else if (p.x != b->position.x || p.y != b->position.z) {
            b->body->SetTransform(Ground(b->position), BodyAngle(b->yaw));
        }
    }
}

void PhysicsWorld::FixedStep(Engine&, float dt) {
    if (layerTable.Version() != layersVersion) {
        layersVersion = layerTable.Version();
        for (auto& [obj, b] : bodies) Refilter(*b);
    }
    PushAll();
    recorder.stepping = true;
    world->Step(dt, 8, 3);
    recorder.stepping = false;
    PullAll();
    Deliver();
}

bool PhysicsWorld::Current(const Collider& c, uint32_t generation) const {
    return c.fixture && c.generation == generation && c.gameObject().ActiveInHierarchy();
}

void PhysicsWorld::Deliver() {
    if (recorder.events.empty()) return;
    delivering.swap(recorder.events);
    for (auto& e : delivering) {
        if (e.a->serial > e.b->serial) std::swap(e.a, e.b);
        e.generationA = e.a->generation;
        e.generationB = e.b->generation;
    }
    std::sort(delivering.begin(), delivering.end(), [](const ContactEvent& x, const ContactEvent& y) {
        if (x.enter != y.enter) return !x.enter;
        if (x.a->serial != y.a->serial) return x.a->serial < y.a->serial;
        return x.b->serial < y.b->serial;
    });
    for (const auto& e : delivering) {
        // The matrix may separate layers 16-31 that share Box2D filter bits.
        if (!layerTable.Collides(e.a->gameObject().layer, e.b->gameObject().layer)) continue;
        if (!Current(*e.a, e.generationA) || !Current(*e.b, e.generationB)) continue;
        Send(e.a->gameObject(), *e.b, e.enter);
        if (!Current(*e.a, e.generationA) || !Current(*e.b, e.generationB)) continue;
        Send(e.b->gameObject(), *e.a, e.enter);
    }
    delivering.clear();
}

void PhysicsWorld::Send(GameObject& to, Collider& other, bool enter) {
    const auto& list = to.Components();
    // Index loop: a handler may add components to its own object.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (c->Destroyed() || !to.ActiveInHierarchy()) continue;
        if (enter) c->OnTriggerEnter(other);
        else c->OnTriggerExit(other);
    }
}

}  // namespace sf
