// One frame of the navigation crowd: 20 agents chasing moving targets on a
// 100 x 100 map with obstacles (destination setters included).
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/DestinationSetter.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/nav/NavWorld.hpp"

namespace {

constexpr int Agents = 20;
constexpr float Frame = 1.0f / 60.0f;

// Lays 36 obstacles in a chessboard of cylinders and boxes, centres 16 apart from 10 to 90 on both
// axes. For example, i = 0, j = 1 gives a cylinder at (10, 26), and i = 2, j = 0 a box at (42, 10)
// with yaw 60.
sf::NavMeshInput Map() {
    sf::NavMeshInput in;
    in.mapName = "BenchMap";
    in.groundMin = {0, 0};
    in.groundMax = {100, 100};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            sf::NavObstacle o;
            o.center = {10.0f + i * 16, 0, 10.0f + j * 16};
            if ((i + j) % 2) {
                o.shape = sf::NavObstacle::Shape::Cylinder;
                o.radius = 2.5f;
            } else {
                o.size = {6, 2, 3};
                o.yaw = 30.0f * i;
            }
            in.obstacles.push_back(o);
        }
    return in;
}

sf::Vec3 TargetAt(int i, float t) {
    // About 5 units a second, the pace of a bot.
    const float a = t * 0.12f + i * 0.9f;
    // Coordinates stay between 15 and 85, inside the map. The 1.3 factor bends the circle into a
    // curve that doesn't close after one turn.
    return {50 + 35 * std::cos(a), 0, 50 + 35 * std::sin(a * 1.3f)};
}

void BM_CrowdUpdate20(benchmark::State& state) {
    sf::Log::SetQuiet(true);
    sf::Engine engine;
    sf::NavWorld nav(engine);
    engine.AddSubsystem(&nav);
    nav.Build(Map());
    sf::Scene& scene = engine.ActiveScene();
    std::vector<sf::Transform*> targets;
    for (int i = 0; i < Agents; ++i) {
        auto& target = scene.CreateObject("target" + std::to_string(i));
        target.transform().localPosition = TargetAt(i, 0);
        targets.push_back(&target.transform());
        auto& bot = scene.CreateObject("bot" + std::to_string(i));
        // The bots start in a row along z = 2, x from 5 to 90.5, clear of the first obstacles.
        bot.transform().localPosition = {5.0f + i * 4.5f, 0, 2};
        auto& agent = bot.AddComponent<sf::NavAgent>();
        agent.maxSpeed = 5;
        bot.AddComponent<sf::DestinationSetter>().SetTarget(&target.transform());
    }
    // Let the agents get under way first.
    for (int i = 0; i < 120; ++i) engine.Step(Frame);
    // The targets stood at time 0 during the warm-up, so starting from 0 moves them on without a
    // jump.
    float t = 0;
    for (auto _ : state) {
        t += Frame;
        for (int i = 0; i < Agents; ++i) targets[i]->localPosition = TargetAt(i, t);
        engine.Step(Frame);
    }
    // nav is destroyed before the engine, being declared after it, so it is unregistered while it
    // still exists.
    engine.RemoveSubsystem(&nav);
}

}  // namespace

BENCHMARK(BM_CrowdUpdate20)->Unit(benchmark::kMillisecond)->MinTime(1.0);
