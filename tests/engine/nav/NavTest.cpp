/*
 * Checks that agents walk a mesh built from a map's ground and obstacles, going round what is in
 * the way. Most tests build the same arena, place agents through the fixture and step the engine
 * at 60 frames a second until the agents arrive or a frame limit runs out. They also cover
 * pausing, destinations off the mesh, agents that may not move, and the order in which mesh and
 * agents appear. A failed build must leave the previous mesh in use.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/nav/DestinationSetter.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/nav/NavWorld.hpp"

namespace {

using namespace sf;

constexpr float Frame = 1.0f / 60.0f;

// A 40 x 40 arena with a wall across its middle (x 5-35 at z 20) and a pillar.
NavMeshInput Arena() {
    NavMeshInput in;
    in.mapName = "TestArena";
    in.groundMin = {0, 0};
    in.groundMax = {40, 40};
    NavObstacle wall;
    // Centre and full size give x 5 to 35 and z 19 to 21, which leaves a gap 5 wide at both ends.
    wall.center = {20, 0, 20};
    wall.size = {30, 2, 2};
    NavObstacle pillar;
    pillar.shape = NavObstacle::Shape::Cylinder;
    pillar.center = {8, 0, 30};
    pillar.radius = 2;
    in.obstacles = {wall, pillar};
    return in;
}

// Strict comparisons: a point exactly on a face does not count as inside.
bool InsideWall(Vec3 p) { return p.x > 5 && p.x < 35 && p.z > 19 && p.z < 21; }

struct NavTest : testing::Test {
    Engine engine;
    NavWorld nav{engine};
    NavTest() { engine.AddSubsystem(&nav); }
    // Runs before the members are destroyed, so the engine no longer holds nav when it goes.
    ~NavTest() override { engine.RemoveSubsystem(&nav); }

    NavAgent& Agent(const std::string& name, Vec3 at) {
        auto& obj = engine.ActiveScene().CreateObject(name);
        // Placed before the component is added, so the agent never exists at another position.
        obj.transform().localPosition = at;
        auto& agent = obj.AddComponent<NavAgent>();
        agent.maxSpeed = 6;
        return agent;
    }
};

TEST_F(NavTest, TenAgentsReachAMovingTargetAroundTheWallAndStopWhenPaused) {
    nav.Build(Arena());
    auto& target = engine.ActiveScene().CreateObject("target");
    target.transform().localPosition = {20, 0, 32};
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        // Starts run from x 12 to 26.4, 1.6 apart, on the south side, with the wall between them
        // and the target.
        auto& a = Agent("bot" + std::to_string(i), {12.0f + i * 1.6f, 0, 6});
        a.gameObject().AddComponent<DestinationSetter>().SetTarget(&target.transform());
        agents.push_back(&a);
    }
    bool allClose = false;
    // At most 30 simulated seconds; the loop ends at the first frame in which no agent is too far
    // away.
    for (int frame = 0; frame < 60 * 30 && !allClose; ++frame) {
        // The target drifts slowly along the far side of the wall.
        const float t = frame * Frame;
        target.transform().localPosition = {20 + 6 * std::sin(t * 0.3f), 0, 32};
        engine.Step(Frame);
        allClose = true;
        for (auto* a : agents) {
            const Vec3 p = a->transform().Position();
            ASSERT_FALSE(InsideWall(p)) << a->gameObject().name << " walked through the wall";
            // The 3.5 leaves room for ten agents to crowd round one point.
            if (Vec2::Distance(p.XZ(), target.transform().Position().XZ()) > 3.5f) allClose = false;
        }
    }
    EXPECT_TRUE(allClose);

    // Paused: nothing moves, whatever the target does.
    nav.PauseAll();
    // Moved across the wall, so that the agents would have to set off if the pause did not hold
    // them.
    target.transform().localPosition = {20, 0, 8};
    std::vector<Vec3> before;
    for (auto* a : agents) before.push_back(a->transform().Position());
    for (int i = 0; i < 60; ++i) engine.Step(Frame);
    for (size_t i = 0; i < agents.size(); ++i) EXPECT_EQ(agents[i]->transform().Position(), before[i]);
    nav.ResumeAll();
    for (int i = 0; i < 30; ++i) engine.Step(Frame);
    EXPECT_NE(agents[0]->transform().Position(), before[0]);
}

TEST_F(NavTest, DestinationOffTheMeshGoesToItsNearestPoint) {
    nav.Build(Arena());
    auto& a = Agent("bot", {20, 0, 5});
    // The south face is 0.6 away and the north face 1.4, so the nearest free point lies to the
    // south.
    a.SetDestination({20, 0, 19.6f});  // inside the wall, near its south face
    for (int i = 0; i < 60 * 10 && !a.ReachedDestination(); ++i) engine.Step(Frame);
    EXPECT_TRUE(a.ReachedDestination());
    EXPECT_FALSE(InsideWall(a.transform().Position()));
    EXPECT_NEAR(a.transform().Position().z, 18.5f, 1.0f);  // the wall's face less the agent's radius

    a.SetDestination({60, 0, 5});  // beyond the map's edge
    for (int i = 0; i < 60 * 10 && !a.ReachedDestination(); ++i) engine.Step(Frame);
    EXPECT_TRUE(a.ReachedDestination());
    // The ground ends at x 40, and the agent's radius of 0.5 keeps its centre at 39.5.
    EXPECT_NEAR(a.transform().Position().x, 39.5f, 1.0f);
}

TEST_F(NavTest, AgentThatMayNotMoveStandsAndFollowsTransformMoves) {
    nav.Build(Arena());
    auto& a = Agent("bot", {5, 0, 5});
    a.canMove = false;
    a.SetDestination({30, 0, 5});
    for (int i = 0; i < 60; ++i) engine.Step(Frame);
    EXPECT_EQ(a.transform().Position(), (Vec3{5, 0, 5}));
    // The game carries it elsewhere; moving again starts from there.
    a.transform().localPosition = {25, 0, 10};
    a.canMove = true;
    engine.Step(Frame);
    // At speed 6 a frame covers 0.1, so 0.2 allows the first step but not a jump back to x 5.
    EXPECT_NEAR(a.transform().Position().x, 25.0f, 0.2f);
    for (int i = 0; i < 60 * 5 && !a.ReachedDestination(); ++i) engine.Step(Frame);
    EXPECT_TRUE(a.ReachedDestination());
    // The way from (25,10) to (30,5) has a yaw of about 135 degrees, as +X is 90 and -Z is 180.
    EXPECT_GT(a.transform().Rotation().YawDegrees(), 45.0f);  // faces the way it went (+X, then -Z)
}

TEST_F(NavTest, MapWhoseMeshCannotBeBuiltFailsNamingTheMapAndKeepsTheOld) {
    nav.Build(Arena());
    struct Case { const char* what; NavMeshInput input; };
    // Each bad map is a copy of the arena with one thing spoilt, so the failure has a single
    // cause.
    NavMeshInput flat = Arena();
    flat.mapName = "Flat";
    flat.groundMax = flat.groundMin;
    NavMeshInput covered = Arena();
    covered.mapName = "Covered";
    // Replaces both obstacles with a box from -5 to 45 on X and Z, which covers the whole ground.
    covered.obstacles = {NavObstacle{NavObstacle::Shape::Box, {20, 0, 20}, {50, 3, 50}}};
    NavMeshInput broken = Arena();
    broken.mapName = "Broken";
    broken.groundMax.x = std::nanf("");
    NavMeshInput huge = Arena();
    huge.mapName = "Huge";
    huge.groundMax = {1e6f, 1e6f};
    for (const auto& c : {Case{"no area", flat}, Case{"all covered", covered}, Case{"not a number", broken},
                          Case{"too large", huge}}) {
        SCOPED_TRACE(c.what);
        try {
            nav.Build(c.input);
            ADD_FAILURE() << "built";
        } catch (const NavMeshError& e) {
            EXPECT_NE(std::string(e.what()).find("'" + c.input.mapName + "'"), std::string::npos) << e.what();
        }
        // Checked after every failure, since a build that cleared the old mesh first would lose
        // the name.
        EXPECT_EQ(nav.MapName(), "TestArena");
    }
    EXPECT_TRUE(nav.PathLength({20, 0, 5}, {20, 0, 35}).has_value());
    // The straight line is 30 long, while the way past an end of the wall is about 43.
    EXPECT_GT(*nav.PathLength({20, 0, 5}, {20, 0, 35}), 30.0f);  // around the wall, not through it
}

TEST_F(NavTest, AgentsEnabledBeforeTheMeshJoinWhenItIsBuilt) {
    auto& a = Agent("early", {5, 0, 5});
    // Set while there is no mesh; the agent must remember it and set off once it has joined.
    a.SetDestination({10, 0, 5});
    engine.Step(Frame);
    EXPECT_FALSE(a.OnMesh());
    nav.Build(Arena());
    // No step lies between, so Build itself has to place the waiting agents.
    EXPECT_TRUE(a.OnMesh());
    for (int i = 0; i < 60 * 3 && !a.ReachedDestination(); ++i) engine.Step(Frame);
    EXPECT_TRUE(a.ReachedDestination());
    a.gameObject().SetActive(false);
    // Switching the object off takes the agent from the mesh at once, again without a step.
    EXPECT_FALSE(a.OnMesh());
}

}  // namespace
