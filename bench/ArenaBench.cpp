// One headless frame of a full arena match: bots, edible objects, physics, the bots'
// crowd, the leaderboard and the autoplayed player, measured in the running match
// (after the loading cover, the start panel and the bots' appearance).
// BM_ArenaFrame/bots/objects is the match as a headless run steps it (no drawing:
// nobody looks at the frame); BM_ArenaFrameDrawn also builds and paints every frame
// with the software renderer, as a window would show it. BM_ArenaBox2D/bots/objects
// steps a bare Box2D copy of the same running world (its bodies, fixtures and
// velocities) as often as the match steps it: the floor under the arena frame.
// Every arena bench proves with counters that the match ran (MatchProbe).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <memory>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Graphics.hpp"
#include "ArenaMaps.hpp"
#include "MatchProbe.hpp"

namespace {

constexpr float FrameDt = 1.0f / 60.0f;

void RunArenaFrames(benchmark::State& state, size_t objects, int bots, bool draw) {
    skyfang::bench::ArenaRun run("frame", objects, bots);
    skyfang::bench::MatchProbe probe(run.engine());
    auto* graphics = run.engine().Get<sf::Graphics>();
    int frame = 0;
    for (auto _ : state) {
        run.engine().Step(FrameDt);
        if (draw) graphics->RenderFrame();
        probe.Frame();
        if (draw && ++frame % 30 == 0) {
            state.PauseTiming();
            probe.ComparePixels(graphics->CaptureFrame());
            graphics->RenderFrame();  // the next frame starts from a painted one again
            probe.ComparePixels(graphics->CaptureFrame());
            state.ResumeTiming();
        }
    }
    probe.Finish(state, draw);
}

void BM_ArenaFrame(benchmark::State& state) {
    RunArenaFrames(state, static_cast<size_t>(state.range(1)), static_cast<int>(state.range(0)), false);
}
void BM_ArenaFrameDrawn(benchmark::State& state) { RunArenaFrames(state, 4000, 20, true); }
BENCHMARK(BM_ArenaFrame)->ArgNames({"bots", "objects"})->Args({20, 4000})->Args({100, 4000})->Args({20, 16000})
    ->Args({20, 32000})->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_ArenaFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

// A body-for-body copy of a Box2D world: types, poses, velocities, fixtures with their
// shapes, filters and sensor flags.
void CopyWorld(b2World& from, b2World& to) {
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.awake = b->IsAwake();
        def.allowSleep = b->IsSleepingAllowed();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = to.CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
    }
}

struct ContactCount : b2ContactListener {
    double calls = 0;
    void BeginContact(b2Contact*) override { ++calls; }
    void EndContact(b2Contact*) override { ++calls; }
};

void BM_ArenaBox2D(benchmark::State& state) {
    skyfang::bench::ArenaRun run("box2d", static_cast<size_t>(state.range(1)), static_cast<int>(state.range(0)));
    b2World& real = run.engine().Get<sf::PhysicsWorld>()->Box2D();
    b2World world(real.GetGravity());
    world.SetAllowSleeping(real.GetAllowSleeping());
    ContactCount contacts;
    world.SetContactListener(&contacts);
    CopyWorld(real, world);
    const float fixedDt = run.engine().time().fixedDeltaTime;
    double accumulator = 0;
    for (auto _ : state) {
        accumulator += FrameDt;
        while (accumulator >= fixedDt - 1e-7) {
            accumulator -= fixedDt;
            world.Step(fixedDt, 8, 3);
        }
    }
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["contacts"] = contacts.calls;
}
BENCHMARK(BM_ArenaBox2D)->ArgNames({"bots", "objects"})->Args({20, 4000})->Args({100, 4000})->Args({20, 16000})
    ->Args({20, 32000})->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
