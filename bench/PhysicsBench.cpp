// The physics step through our adapter and in plain Box2D, on the same world:
// 25 moving dynamic circles among 5,000 static trigger boxes.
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
constexpr float Width = Columns * Spacing;
constexpr float Depth = Rows * Spacing;

b2Vec2 BoxAt(int i) { return {(i % Columns) * Spacing, (i / Columns) * Spacing}; }
b2Vec2 MoverStart(int i) { return {3.0f + i * 5.7f, 2.0f + (i * 7) % 70}; }
b2Vec2 MoverVelocity(int i) { return {4.0f + (i % 5), 3.0f - (i % 7)}; }

// Turns a mover back at the edge of the field; the same rule in both worlds.
b2Vec2 Bounce(b2Vec2 p, b2Vec2 v) {
    if ((p.x < 0 && v.x < 0) || (p.x > Width && v.x > 0)) v.x = -v.x;
    if ((p.y < 0 && v.y < 0) || (p.y > Depth && v.y > 0)) v.y = -v.y;
    return v;
}

struct Counter : b2ContactListener {
    int calls = 0;
    void BeginContact(b2Contact*) override { ++calls; }
    void EndContact(b2Contact*) override { ++calls; }
};

void BM_PhysicsStepBareBox2D(benchmark::State& state) {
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
        for (b2Body* b : movers) b->SetLinearVelocity(Bounce(b->GetPosition(), b->GetLinearVelocity()));
        world.Step(Step, 8, 3);
    }
    state.counters["calls"] = benchmark::Counter(counter.calls, benchmark::Counter::kAvgIterations);
}

struct TriggerCount : sf::Component {
    int* calls;
    explicit TriggerCount(int* c) : calls(c) {}
    void OnTriggerEnter(sf::Collider&) override { ++*calls; }
    void OnTriggerExit(sf::Collider&) override { ++*calls; }
};

// markStatic: the boxes are marked isStatic, as a map builder does for scenery;
// otherwise they take the default path and are watched a slice per step.
void AdapterWorld(benchmark::State& state, bool markStatic) {
    sf::Log::SetQuiet(true);
    sf::Engine engine;
    sf::PhysicsWorld physics(engine);
    sf::Scene& scene = engine.ActiveScene();
    int calls = 0;
    engine.BeginConstruction();
    for (int i = 0; i < Columns * Rows; ++i) {
        auto& obj = scene.CreateObject("box");
        obj.transform().localPosition = {BoxAt(i).x, 0, BoxAt(i).y};
        auto& c = obj.AddComponent<sf::BoxCollider>();
        c.size = {0.5f, 1, 0.5f};
        c.isTrigger = true;
        c.isStatic = markStatic;
    }
    std::vector<sf::Rigidbody*> movers;
    for (int i = 0; i < Movers; ++i) {
        auto& obj = scene.CreateObject("mover");
        obj.transform().localPosition = {MoverStart(i).x, 0, MoverStart(i).y};
        obj.AddComponent<sf::SphereCollider>().radius = 0.5f;
        auto& rb = obj.AddComponent<sf::Rigidbody>();
        rb.SetVelocity({MoverVelocity(i).x, 0, MoverVelocity(i).y});
        obj.AddComponent<TriggerCount>(&calls);
        movers.push_back(&rb);
    }
    engine.EndConstruction();
    // Past the steps in which new static colliders are checked every step.
    for (int i = 0; i < 20; ++i) physics.FixedStep(engine, Step);
    for (auto _ : state) {
        for (sf::Rigidbody* rb : movers) {
            const sf::Vec3 p = rb->transform().Position(), v = rb->Velocity();
            const b2Vec2 bounced = Bounce({p.x, p.z}, {v.x, v.z});
            rb->SetVelocity({bounced.x, v.y, bounced.y});
        }
        physics.FixedStep(engine, Step);
    }
    state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStepAdapter(benchmark::State& state) { AdapterWorld(state, true); }
void BM_PhysicsStepAdapterUnmarked(benchmark::State& state) { AdapterWorld(state, false); }

}  // namespace

BENCHMARK(BM_PhysicsStepBareBox2D)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStepAdapter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStepAdapterUnmarked)->Unit(benchmark::kMillisecond)->MinTime(1.0);
