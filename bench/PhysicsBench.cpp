// The physics step through our adapter and in plain Box2D, on the same world:
// 25 moving dynamic circles among 5,000 static trigger boxes. The Followers pair adds
// what a match has: three trigger children on every mover (a dragon's mouth and
// sensors, each a body following its object), 20 cars driven along by their
// transforms and 200 kinematic bodies standing still.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace {

constexpr int Columns = 100;
constexpr int Rows = 50;
constexpr float Spacing = 1.5f;
constexpr int Movers = 25;
constexpr float Step = 0.02f;
// The field is 150 by 75 units.
constexpr float Width = Columns * Spacing;
constexpr float Depth = Rows * Spacing;

// Column from the remainder, row from the quotient: box 250 is column 50, row 2, at (75, 3).
// Box2D's y stands for the engine's z in all these position helpers.
b2Vec2 BoxAt(int i) { return {(i % Columns) * Spacing, (i / Columns) * Spacing}; }
// Every start lies inside the field: x runs from 3 to 139.8, and the remainder keeps y below 72.
// Mover 12 starts at (71.4, 16).
b2Vec2 MoverStart(int i) { return {3.0f + i * 5.7f, 2.0f + (i * 7) % 70}; }
b2Vec2 MoverVelocity(int i) { return {4.0f + (i % 5), 3.0f - (i % 7)}; }

// Turns a mover back at the edge of the field; the same rule in both worlds.
b2Vec2 Bounce(b2Vec2 p, b2Vec2 v) {
    // Turning back only a mover that still heads outwards keeps one beyond the edge from flipping
    // on every step: at x = -0.1 a speed of -4 becomes 4, and the next call leaves it alone even
    // if x is still negative.
    if ((p.x < 0 && v.x < 0) || (p.x > Width && v.x > 0)) v.x = -v.x;
    if ((p.y < 0 && v.y < 0) || (p.y > Depth && v.y > 0)) v.y = -v.y;
    return v;
}

// Counts beginnings and ends alike, so one box entered and left makes two calls. Solid contacts
// between movers count here too, while TriggerCount hears only the trigger callbacks; keep that in
// mind when comparing the "calls" counters.
struct Counter : b2ContactListener {
    int calls = 0;
    void BeginContact(b2Contact*) override { ++calls; }
    void EndContact(b2Contact*) override { ++calls; }
};

void BM_PhysicsStepBareBox2D(benchmark::State& state) {
    b2World world({0, 0});
    // With sleeping off, no body drops out of the simulation when it comes to rest, so the load
    // stays even from step to step.
    world.SetAllowSleeping(false);
    Counter counter;
    world.SetContactListener(&counter);
    b2PolygonShape box;
    // SetAsBox takes half-extents, so this is the same 0.5-unit box that AddBoxes makes.
    box.SetAsBox(0.25f, 0.25f);
    for (int i = 0; i < Columns * Rows; ++i) {
        // A body definition is static unless told otherwise, which is what the scenery needs.
        b2BodyDef def;
        def.position = BoxAt(i);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        // Box2D clones the shape into the fixture, so one local shape can serve all 5,000 bodies.
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    std::vector<b2Body*> movers;
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (int i = 0; i < Movers; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = MoverStart(i);
        def.fixedRotation = true;
        def.gravityScale = 0;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        body->CreateFixture(&fd);
        body->SetLinearVelocity(MoverVelocity(i));
        movers.push_back(body);
    }
    for (auto _ : state) {
        // The bounce is inside the timed loop here and in the adapter runs, so both sides of the
        // comparison pay for it.
        for (b2Body* b : movers) b->SetLinearVelocity(Bounce(b->GetPosition(), b->GetLinearVelocity()));
        // Eight velocity and three position iterations for each step.
        world.Step(Step, 8, 3);
    }
    // Divided by the number of iterations when reported: 3,000 calls over 1,000 steps read as 3.
    state.counters["calls"] = benchmark::Counter(counter.calls, benchmark::Counter::kAvgIterations);
}

// The counter is borrowed and shared by every component given the same pointer, so it must outlive
// all steps that can call back.
struct TriggerCount : sf::Component {
    int* calls;
    explicit TriggerCount(int* c) : calls(c) {}
    void OnTriggerEnter(sf::Collider&) override { ++*calls; }
    void OnTriggerExit(sf::Collider&) override { ++*calls; }
};

// The scenery both adapter worlds stand on: a grid of trigger boxes.
void AddBoxes(sf::Scene& scene, bool markStatic) {
    for (int i = 0; i < Columns * Rows; ++i) {
        auto& obj = scene.CreateObject("box");
        // The plane position goes to x and z, with the height left at 0.
        obj.transform().localPosition = {BoxAt(i).x, 0, BoxAt(i).y};
        auto& c = obj.AddComponent<sf::BoxCollider>();
        c.size = {0.5f, 1, 0.5f};
        c.isTrigger = true;
        c.isStatic = markStatic;
    }
}

// Mover i of the adapter worlds: a ball with a body, counting its trigger calls.
sf::GameObject& AddMover(sf::Scene& scene, int i, int* calls, std::vector<sf::Rigidbody*>& movers) {
    auto& obj = scene.CreateObject("mover");
    obj.transform().localPosition = {MoverStart(i).x, 0, MoverStart(i).y};
    obj.AddComponent<sf::SphereCollider>().radius = 0.5f;
    auto& rb = obj.AddComponent<sf::Rigidbody>();
    rb.SetVelocity({MoverVelocity(i).x, 0, MoverVelocity(i).y});
    obj.AddComponent<TriggerCount>(calls);
    movers.push_back(&rb);
    // Handed back so that the Followers world can hang sensor children on the mover.
    return obj;
}

void BounceMovers(const std::vector<sf::Rigidbody*>& movers) {
    for (sf::Rigidbody* rb : movers) {
        const sf::Vec3 p = rb->transform().Position(), v = rb->Velocity();
        const b2Vec2 bounced = Bounce({p.x, p.z}, {v.x, v.z});
        // Bounce knows only the two ground axes, so the vertical speed is passed through
        // unchanged.
        rb->SetVelocity({bounced.x, v.y, bounced.y});
    }
}

// markStatic: the boxes are marked isStatic, as a map builder does for scenery;
// otherwise they take the default path and are watched a slice per step.
void AdapterWorld(benchmark::State& state, bool markStatic) {
    sf::Log::SetQuiet(true);
    sf::Engine engine;
    // Not registered as a subsystem: the loops call FixedStep directly, so the time covers the
    // physics step and not a whole engine frame.
    sf::PhysicsWorld physics(engine);
    sf::Scene& scene = engine.ActiveScene();
    int calls = 0;
    engine.BeginConstruction();
    AddBoxes(scene, markStatic);
    std::vector<sf::Rigidbody*> movers;
    for (int i = 0; i < Movers; ++i) AddMover(scene, i, &calls, movers);
    engine.EndConstruction();
    // Past the steps in which new static colliders are checked every step.
    for (int i = 0; i < 20; ++i) physics.FixedStep(engine, Step);
    for (auto _ : state) {
        BounceMovers(movers);
        physics.FixedStep(engine, Step);
    }
    state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

// Same boxes and movers as the bare Box2D run, so the gap between the two times is the price of
// the adapter.
void BM_PhysicsStepAdapter(benchmark::State& state) { AdapterWorld(state, true); }
void BM_PhysicsStepAdapterUnmarked(benchmark::State& state) { AdapterWorld(state, false); }

constexpr int Cars = 20;
constexpr int Idle = 200;
constexpr int ChildrenEach = 3;
// Three places side by side, at x -0.6, 0 and 0.6, all 0.7 along the second axis from the mover's
// centre.
b2Vec2 ChildOffset(int k) { return {0.6f * static_cast<float>(k - 1), 0.7f}; }
// Each car keeps its own lane, from 5 to 71.5, and advances 0.1 per step, or 5 units a second. At
// 150 fmod puts it back to 0 in one jump. Car 2 at step 30 is at (17, 12).
b2Vec2 CarAt(int i, int step) {
    return {std::fmod(static_cast<float>(step) * 0.1f + static_cast<float>(i) * 7.0f, Width), 5.0f + 3.5f * static_cast<float>(i)};
}
// Ten rows of twenty, 7 apart: body 45 is column 5, row 2, at (35.75, 14.75).
b2Vec2 IdleAt(int i) { return {0.75f + static_cast<float>(i % 20) * 7.0f, 0.75f + static_cast<float>(i / 20) * 7.0f}; }

void BM_PhysicsStepBareFollowers(benchmark::State& state) {
    b2World world({0, 0});
    world.SetAllowSleeping(false);
    Counter counter;
    world.SetContactListener(&counter);
    b2PolygonShape box;
    box.SetAsBox(0.25f, 0.25f);
    for (int i = 0; i < Columns * Rows; ++i) {
        b2BodyDef def;
        def.position = BoxAt(i);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    // Followers are dynamic bodies without gravity, moved by SetTransform, as the adapter makes them.
    auto follower = [&](b2Vec2 at, const b2Shape& shape, bool sensor) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.fixedRotation = true;
        def.gravityScale = 0;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = &shape;
        // The great density keeps followers in place when hit: a car of 1.6 by 0.8 has a mass of
        // 1,280 against about 0.79 for a mover. This matters most for the idle bodies, which
        // nothing puts back.
        fd.density = 1000;
        fd.isSensor = sensor;
        body->CreateFixture(&fd);
        return body;
    };
    std::vector<b2Body*> movers, children, cars;
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2CircleShape mouth;
    mouth.m_radius = 0.3f;
    b2PolygonShape carShape;
    carShape.SetAsBox(0.8f, 0.4f);
    for (int i = 0; i < Movers; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = MoverStart(i);
        def.fixedRotation = true;
        def.gravityScale = 0;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        body->CreateFixture(&fd);
        body->SetLinearVelocity(MoverVelocity(i));
        movers.push_back(body);
        // The children are stored mover by mover, an order the timed loop relies on to find each
        // one's owner.
        for (int k = 0; k < ChildrenEach; ++k) children.push_back(follower(MoverStart(i) + ChildOffset(k), mouth, true));
    }
    for (int i = 0; i < Cars; ++i) cars.push_back(follower(CarAt(i, 0), carShape, false));
    // The returned pointers are dropped because nothing moves these bodies later.
    for (int i = 0; i < Idle; ++i) follower(IdleAt(i), carShape, false);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (b2Body* b : movers) b->SetLinearVelocity(Bounce(b->GetPosition(), b->GetLinearVelocity()));
        for (size_t i = 0; i < children.size(); ++i) {
            // Child 7, for example, belongs to mover 2 and takes offset 1. The position is read
            // before world.Step, so during the step a child stands where its mover was at the end
            // of the last one.
            const b2Vec2 at = movers[i / ChildrenEach]->GetPosition() + ChildOffset(static_cast<int>(i % ChildrenEach));
            children[i]->SetTransform(at, 0);
        }
        // SetTransform places the body outright and gives it no velocity.
        for (int i = 0; i < Cars; ++i) cars[static_cast<size_t>(i)]->SetTransform(CarAt(i, step), 0);
        world.Step(Step, 8, 3);
    }
    state.counters["calls"] = benchmark::Counter(counter.calls, benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStepAdapterFollowers(benchmark::State& state) {
    sf::Log::SetQuiet(true);
    sf::Engine engine;
    sf::PhysicsWorld physics(engine);
    sf::Scene& scene = engine.ActiveScene();
    int calls = 0;
    engine.BeginConstruction();
    AddBoxes(scene, true);
    std::vector<sf::Rigidbody*> movers;
    for (int i = 0; i < Movers; ++i) {
        auto& obj = AddMover(scene, i, &calls, movers);
        for (int k = 0; k < ChildrenEach; ++k) {
            // The child gets a collider but no Rigidbody of its own; being parented to the mover's
            // transform is what carries it along.
            auto& child = scene.CreateObject("sensor", &obj.transform());
            child.transform().localPosition = {ChildOffset(k).x, 0, ChildOffset(k).y};
            auto& c = child.AddComponent<sf::SphereCollider>();
            c.radius = 0.3f;
            c.isTrigger = true;
            // Sensors add to the same total as their movers.
            child.AddComponent<TriggerCount>(&calls);
        }
    }
    // Builds moving cars and idle bodies alike; the caller decides which to keep. The size is
    // given in full, so 1.6 by 0.8 matches the bare world's half-extents of 0.8 and 0.4.
    auto kinematicBox = [&](b2Vec2 at) -> sf::Transform& {
        auto& obj = scene.CreateObject("car");
        obj.transform().localPosition = {at.x, 0, at.y};
        obj.AddComponent<sf::BoxCollider>().size = {1.6f, 1, 0.8f};
        obj.AddComponent<sf::Rigidbody>().SetKinematic(true);
        return obj.transform();
    };
    std::vector<sf::Transform*> cars;
    for (int i = 0; i < Cars; ++i) cars.push_back(&kinematicBox(CarAt(i, 0)));
    for (int i = 0; i < Idle; ++i) kinematicBox(IdleAt(i));
    engine.EndConstruction();
    // The same warm-up as in AdapterWorld, with the cars still at their step 0 places.
    for (int i = 0; i < 20; ++i) physics.FixedStep(engine, Step);
    int step = 0;
    for (auto _ : state) {
        ++step;
        BounceMovers(movers);
        for (int i = 0; i < Cars; ++i) {
            const b2Vec2 at = CarAt(i, step);
            // Only the transform is written, so bringing the physics body along falls inside the
            // timed FixedStep.
            cars[static_cast<size_t>(i)]->localPosition = {at.x, 0, at.y};
        }
        physics.FixedStep(engine, Step);
    }
    state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

}  // namespace

// The bare run is the baseline for its adapter run, so a change to the world in one must be made
// in the other or the times stop being comparable.
BENCHMARK(BM_PhysicsStepBareFollowers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStepAdapterFollowers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStepBareBox2D)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStepAdapter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStepAdapterUnmarked)->Unit(benchmark::kMillisecond)->MinTime(1.0);
