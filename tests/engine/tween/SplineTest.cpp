/*
 * Builds a spline path and a follower in a real engine, steps it by hand, and checks path geometry
 * and follower progress. Make wires both objects together and logs each reported end in ends;
 * Seconds then advances the game clock. Geometry tests query the path directly, without stepping.
 * Follower tests compare ends and Percent() after a known time, so they rely on the speed that
 * Make sets.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/tween/SplineComputer.hpp"
#include "engine/tween/SplineFollower.hpp"

namespace {

using namespace sf;

constexpr float Frame = 1.0f / 60.0f;

struct SplineTest : testing::Test {
    Engine engine;
    SplineComputer* path = nullptr;
    SplineFollower* follower = nullptr;
    std::vector<double> ends;

    void Make(std::vector<Vec3> points, bool closed, SplineFollower::Wrap wrap) {
        path = &engine.ActiveScene().CreateObject("path").AddComponent<SplineComputer>();
        path->SetPoints(std::move(points), closed);
        follower = &engine.ActiveScene().CreateObject("plane").AddComponent<SplineFollower>();
        follower->SetSpline(path);
        follower->wrapMode = wrap;
        // Must follow SetPoints, because the length comes from the points.
        follower->followSpeed = path->Length();  // one lap a second
        follower->onEndReached.Subscribe(*follower, [this](double p) { ends.push_back(p); });
    }
    void Seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest frame: 3.5 s gives 210 steps even if
        // the division lands just below that.
        for (int i = 0; i < static_cast<int>(s / Frame + 0.5f); ++i) engine.Step(Frame);
    }
};

TEST_F(SplineTest, StraightPathIsMeasuredAndSampledByLength) {
    Make({{0, 0, 0}, {10, 0, 0}}, false, SplineFollower::Wrap::Default);
    EXPECT_NEAR(path->Length(), 10.0f, 1e-3f);
    const SplineSample mid = path->Evaluate(0.5);
    EXPECT_NEAR(mid.position.x, 5.0f, 0.01f);
    EXPECT_NEAR(mid.forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(path->PositionAtDistance(2.5f).x, 2.5f, 0.01f);
    EXPECT_NEAR(path->Project({7, 3, 0}), 0.7, 0.01);
}

TEST_F(SplineTest, ClosedPathPassesThroughItsPointsAndReturns) {
    const std::vector<Vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    Make(square, true, SplineFollower::Wrap::Loop);
    // Smooth corners bulge out: longer than the square, shorter than its circumcircle.
    EXPECT_GT(path->Length(), 40.0f);
    EXPECT_LT(path->Length(), 44.4f);
    // Round trip: a corner is projected to a percent, and that percent must lead back to the
    // corner.
    for (const Vec3& p : square) EXPECT_LT(Vec3::Distance(path->EvaluatePosition(path->Project(p)), p), 0.05f);
    EXPECT_LT(Vec3::Distance(path->EvaluatePosition(1.0), square[0]), 1e-3f);
}

TEST_F(SplineTest, LocalPathMovesWithItsObject) {
    Make({{0, 0, 0}, {10, 0, 0}}, false, SplineFollower::Wrap::Default);
    path->SetSpace(SplineComputer::Space::Local);
    path->transform().localPosition = {0, 0, 5};
    path->transform().SetRotation(Quat::Yaw(90));  // local +X now points along world -Z
    // The local midpoint (5, 0, 0) turns to (0, 0, -5), and the offset of 5 along z brings it to
    // the origin.
    const SplineSample mid = path->Evaluate(0.5);
    EXPECT_LT(Vec3::Distance(mid.position, {0, 0, 0}), 0.01f);
    EXPECT_NEAR(mid.forward.z, -1.0f, 1e-3f);
    // The path now runs from z = 5 to z = -5, so z = -4 lies 9 of 10 units along.
    EXPECT_NEAR(path->Project({0, 0, -4}), 0.9, 0.01);
}

TEST_F(SplineTest, LoopingFollowerReportsTheEndOncePerLap) {
    Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true, SplineFollower::Wrap::Loop);
    Seconds(3.5f);
    EXPECT_EQ(ends, (std::vector<double>{1.0, 1.0, 1.0}));
    // One frame is 1/60 of a lap, so the tolerance is a little under two frames.
    EXPECT_NEAR(follower->Percent(), 0.5, 0.03);
}

TEST_F(SplineTest, StoppingFollowerReportsOnceThenRestartsFromTheStart) {
    Make({{0, 0, 0}, {5, 0, 5}, {10, 0, 0}}, false, SplineFollower::Wrap::Default);
    Seconds(2.0f);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_DOUBLE_EQ(follower->Percent(), 1.0);
    EXPECT_LT(Vec3::Distance(follower->transform().Position(), {10, 0, 0}), 1e-3f);
    // Restart must place the object at once: the position is checked before another step runs.
    follower->Restart(0);
    EXPECT_LT(Vec3::Distance(follower->transform().Position(), {0, 0, 0}), 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(ends.size(), 1u);
    Seconds(1.0f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(SplineTest, HandlerMayRestartTheFollower) {
    Make({{0, 0, 0}, {10, 0, 0}}, false, SplineFollower::Wrap::Default);
    // Added beside the handler from Make, so ends still counts laps while this one restarts the
    // follower from inside its own event.
    follower->onEndReached.Subscribe(*follower, [this](double) { follower->Restart(0); });
    Seconds(2.6f);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_NEAR(follower->Percent(), 0.6, 0.03);
}

}  // namespace
