#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace sf {

// How a body moves:
//   Rigid    - a dynamic Rigidbody on the object, moved by its velocity;
//   Follower - a dynamic body without gravity that follows its transform (a
//              kinematic Rigidbody, a collider under a Rigidbody, or a collider
//              seen moving);
//   Watched  - a static body, checked for movement every step while fresh, then a
//              slice at a time; when it moves it becomes a Follower;
//   Pinned   - a static body of isStatic colliders, moved only by SyncTransform.
enum class PhysicsWorld::Kind { Rigid, Follower, Watched, Pinned };

struct PhysicsWorld::Body {
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    Rigidbody* rigidbody = nullptr;  // the Rigid kind's Rigidbody
    std::vector<Collider*> colliders;
    Vec3 position;                   // transform values last pushed
    float yaw = 0;
    Vec3 scale{1, 1, 1};
    Quat localRotation;              // the transform's own, as last pushed
    Vec3 localScale{1, 1, 1};
    int layer = 0;        // the object's, as last seen
    int filterLayer = 0;  // the one used: layer, or 0 when outside 0-31
    Kind kind = Kind::Watched;
    std::vector<Body*>* list = nullptr;  // movers or fresh; null when cold or pinned
    bool isCold = false;
    size_t index = 0;
    uint64_t freshUntil = 0;
};

// The quick look at an old static body reads only its transform and layer, from a
// packed copy of what they were, so that thousands cost little each step.
struct PhysicsWorld::ColdEntry {
    Body* body;
    const Transform* transform;
    const GameObject* object;
    Vec3 position;
    Quat localRotation;
    Vec3 localScale;
    int layer;
    bool Unchanged() const {
        return transform->Position() == position && transform->localRotation == localRotation &&
               transform->localScale == localScale && object->layer == layer;
    }
};

namespace {

constexpr float MinExtent = 1e-3f;
// Bodies that follow their transforms push dynamic Rigidbodies aside rather than
// being pushed (and are put back where their transform says if they are).
constexpr float FollowerDensity = 1000.0f;
// Steps a new static body is checked every step (a launched object moves at once).
constexpr uint64_t FreshSteps = 10;
// Every watched static body is glanced at at least once in this many steps
// (0.32 s at the usual step); scenes with up to ColdMinimum of them, every step.
constexpr size_t ColdRounds = 16;
constexpr size_t ColdMinimum = 256;

b2Vec2 Ground(Vec3 v) { return {v.x, v.z}; }
// A positive yaw turns +Z towards +X: clockwise seen from above, negative in Box2D.
float BodyAngle(float yawDegrees) { return -yawDegrees * Deg2Rad; }

bool Live(const Rigidbody* rb) { return rb && rb->IsActiveAndEnabled(); }

Collider* Owner(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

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
    // Box2D filters are 16 bits wide: layers 16-31 fold onto 0-15 here, and pairs
    // are checked against the full matrix again before delivery.
    filter.categoryBits = static_cast<uint16_t>(1u << (l & 15));
    const uint32_t mask = layers.CollisionMask(l);
    filter.maskBits = static_cast<uint16_t>((mask & 0xFFFFu) | (mask >> 16));
    return filter;
}

// A layer outside 0-31 (an unknown name's -1, say) is taken as layer 0, once told.
int ValidLayer(const GameObject& obj) {
    if (obj.layer >= 0 && obj.layer < Physics::LayerCount) return obj.layer;
    Log::Warn("physics: '{}' is on layer {}, outside 0-31; treated as layer 0", obj.name, obj.layer);
    return 0;
}

bool IsDynamic(PhysicsWorld::Kind k) { return k == PhysicsWorld::Kind::Rigid || k == PhysicsWorld::Kind::Follower; }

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

PhysicsWorld::Kind PhysicsWorld::KindFor(GameObject& obj, bool pinned) const {
    if (auto* rb = obj.GetComponent<Rigidbody>(); Live(rb)) return rb->IsKinematic() ? Kind::Follower : Kind::Rigid;
    // Colliders under a Rigidbody move with it.
    for (Transform* t = obj.transform().Parent(); t; t = t->Parent())
        if (Live(t->gameObject().GetComponent<Rigidbody>())) return Kind::Follower;
    return pinned ? Kind::Pinned : Kind::Watched;
}

void PhysicsWorld::Enlist(Body& b) {
    switch (b.kind) {
        case Kind::Rigid:
        case Kind::Follower: b.list = &movers; break;
        case Kind::Watched:
            b.list = &fresh;
            b.freshUntil = stepCount + FreshSteps;
            break;
        case Kind::Pinned: b.list = nullptr; return;
    }
    b.index = b.list->size();
    b.list->push_back(&b);
}

void PhysicsWorld::MakeCold(Body& b) {
    Delist(b);
    b.isCold = true;
    b.index = cold.size();
    cold.push_back({&b, &b.object->transform(), b.object, b.position, b.localRotation, b.localScale, b.layer});
}

void PhysicsWorld::Delist(Body& b) {
    if (b.isCold) {
        ColdEntry last = cold.back();
        cold[b.index] = last;
        last.body->index = b.index;
        cold.pop_back();
        b.isCold = false;
        return;
    }
    if (!b.list) return;
    auto& list = *b.list;
    Body* last = list.back();
    list[b.index] = last;
    last->index = b.index;
    list.pop_back();
    b.list = nullptr;
}

PhysicsWorld::Body& PhysicsWorld::BodyFor(GameObject& obj, bool pinned) {
    if (auto it = bodies.find(&obj); it != bodies.end()) return *it->second;
    auto record = std::make_unique<Body>();
    Body& b = *record;
    b.object = &obj;
    b.kind = KindFor(obj, pinned);
    b.rigidbody = b.kind == Kind::Rigid ? obj.GetComponent<Rigidbody>() : nullptr;
    const Transform& t = obj.transform();
    b.position = t.Position();
    b.yaw = t.Rotation().YawDegrees();
    b.scale = t.LossyScale();
    b.layer = obj.layer;
    b.filterLayer = ValidLayer(obj);
    b2BodyDef def;
    def.type = IsDynamic(b.kind) ? b2_dynamicBody : b2_staticBody;
    def.position = Ground(b.position);
    def.angle = BodyAngle(b.yaw);
    def.fixedRotation = true;
    def.gravityScale = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = world->CreateBody(&def);
    Enlist(b);
    bodies.emplace(&obj, std::move(record));
    return b;
}

void PhysicsWorld::DestroyBody(Body& b) {
    for (auto* c : b.colliders) c->fixture = nullptr;
    Delist(b);
    world->DestroyBody(b.body);  // its contacts end silently: we are not stepping
    bodies.erase(b.object);
}

void PhysicsWorld::Add(Collider& c) {
    if (c.fixture || !c.gameObject().ActiveInHierarchy() || c.Destroyed()) return;
    Body& b = BodyFor(c.gameObject(), c.isStatic);
    if (b.kind == Kind::Pinned && !c.isStatic) {
        b.kind = Kind::Watched;
        Enlist(b);
    }
    Attach(b, c);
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
    def.density = b.kind == Kind::Rigid ? 1.0f : FollowerDensity;
    def.filter = FilterFor(layerTable, b.filterLayer);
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
    for (auto* c : keep) Add(*c);
}

void PhysicsWorld::Sync(GameObject& obj) {
    auto it = bodies.find(&obj);
    if (it == bodies.end()) return;
    Body& b = *it->second;
    const bool pinned = std::all_of(b.colliders.begin(), b.colliders.end(), [](Collider* c) { return c->isStatic; });
    const Kind want = KindFor(obj, pinned);
    if (want != b.kind && (IsDynamic(want) || IsDynamic(b.kind))) {
        Rebuild(obj);
        return;
    }
    if (want != b.kind) {
        Delist(b);
        b.kind = want;
        Enlist(b);
    }
    Push(b, false);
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
    const b2Filter filter = FilterFor(layerTable, b.filterLayer);
    for (auto* c : b.colliders) c->fixture->SetFilterData(filter);
}

// A watched static body moved: it becomes a follower. Box2D drops its contacts
// when the type changes and finds them again at the next step; the pairs that were
// touching are kept so that their second begin is not reported as a new enter.
void PhysicsWorld::Promote(Body& b) {
    for (b2ContactEdge* e = b.body->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!contact->IsTouching() || (!fa->IsSensor() && !fb->IsSensor())) continue;
        Collider* a = Owner(fa);
        Collider* o = Owner(fb);
        if (a && o) rebegins.push_back({a, o, a->generation, o->generation, false});
    }
    Delist(b);
    b.kind = Kind::Follower;
    b.body->SetType(b2_dynamicBody);
    Enlist(b);
}

// Pushes the transform's values to the body; true when it moved.
bool PhysicsWorld::Push(Body& b, bool mayPromote) {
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
        b.filterLayer = ValidLayer(*b.object);
        Refilter(b);
    }
    b.localRotation = t.localRotation;
    b.localScale = t.localScale;
    const bool moved = position != b.position || yaw != b.yaw;
    if (!moved && !reshaped) return false;
    if (moved && mayPromote && b.kind == Kind::Watched) Promote(b);
    b.position = position;
    b.yaw = yaw;
    // SetTransform also refreshes the broad-phase boxes after a reshape and makes
    // Box2D look for new contacts at the next step.
    b.body->SetTransform(Ground(position), BodyAngle(yaw));
    return moved;
}

void PhysicsWorld::PushAll() {
    for (Body* b : movers) {
        Push(*b, false);
        if (b->rigidbody) {
            const Vec3 v = b->rigidbody->velocity;
            b->body->SetLinearVelocity({v.x, v.z});
        } else {
            b->body->SetLinearVelocity({0, 0});
        }
    }
    // Backwards: a body may leave the list (promoted, or no longer fresh).
    for (size_t i = fresh.size(); i-- > 0;) {
        Body& b = *fresh[i];
        Push(b, true);
        if (b.list == &fresh && stepCount >= b.freshUntil) MakeCold(b);
    }
    const size_t budget = std::max(ColdMinimum, cold.size() / ColdRounds + 1);
    for (size_t n = 0; n < budget && !cold.empty(); ++n) {
        if (coldCursor >= cold.size()) coldCursor = 0;
        if (cold[coldCursor].Unchanged()) {
            ++coldCursor;
            continue;
        }
        Body& b = *cold[coldCursor].body;
        Push(b, true);
        if (!b.isCold) continue;  // promoted: another entry took its place
        ColdEntry& e = cold[b.index];
        e.position = b.position;
        e.localRotation = b.localRotation;
        e.localScale = b.localScale;
        e.layer = b.layer;
        ++coldCursor;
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
    ++stepCount;
    if (layerTable.Version() != layersVersion) {
        layersVersion = layerTable.Version();
        // In Box2D's own body order (by creation), not the map's, which follows memory
        // addresses: the order the proxies are touched in is the order new contacts are
        // found in, and that decides the match.
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
            if (auto* b = reinterpret_cast<Body*>(body->GetUserData().pointer)) Refilter(*b);
    }
    PushAll();
    recorder.stepping = true;
    world->Step(dt, 8, 3);
    recorder.stepping = false;
    PullAll();
    Deliver();
}

int PhysicsWorld::LayerOf(const Collider& c) const {
    auto it = bodies.find(&c.gameObject());
    return it != bodies.end() ? it->second->filterLayer : 0;
}

bool PhysicsWorld::Current(const Collider& c, uint32_t generation) const {
    return c.fixture && c.generation == generation && c.gameObject().ActiveInHierarchy();
}

// Pairs of promoted bodies: their second begin is no news; a pair that did not
// begin again has parted, which is an exit.
void PhysicsWorld::Reconcile() {
    if (rebegins.empty()) return;
    auto same = [](const ContactEvent& x, const ContactEvent& y) {
        return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
    };
    std::erase_if(delivering, [&](const ContactEvent& e) {
        if (!e.enter) return false;
        for (auto& r : rebegins)
            if (!r.enter && same(r, e)) {
                r.enter = true;  // marks it matched
                return true;
            }
        return false;
    });
    for (const auto& r : rebegins)
        if (!r.enter) delivering.push_back({r.a, r.b, r.generationA, r.generationB, false});
    rebegins.clear();
}

void PhysicsWorld::Deliver() {
    if (recorder.events.empty() && rebegins.empty()) return;
    delivering.swap(recorder.events);
    for (auto& e : delivering) {
        e.generationA = e.a->generation;
        e.generationB = e.b->generation;
    }
    Reconcile();
    for (auto& e : delivering)
        if (e.a->serial > e.b->serial) {
            std::swap(e.a, e.b);
            std::swap(e.generationA, e.generationB);
        }
    std::sort(delivering.begin(), delivering.end(), [](const ContactEvent& x, const ContactEvent& y) {
        if (x.enter != y.enter) return !x.enter;
        if (x.a->serial != y.a->serial) return x.a->serial < y.a->serial;
        return x.b->serial < y.b->serial;
    });
    for (const auto& e : delivering) {
        if (!layerTable.Collides(LayerOf(*e.a), LayerOf(*e.b))) continue;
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
