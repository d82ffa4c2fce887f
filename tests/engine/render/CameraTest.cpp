#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "engine/core/Transform.hpp"

namespace {

using namespace sf;
using sftest::RenderFixture;

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct CameraCase {
    Vec3 position;
    Vec3 euler;
    bool ortho;
};

TEST_F(RenderFixture, PointToScreenAndBackAtItsDepthLandsWhereItStarted) {
    Camera& cam = AddCamera();
    const CameraCase cases[] = {
        {{0, 10, -10}, {45, 0, 0}, false},    // the arena's look down at the ground
        {{3, 25, -4}, {70, 30, 0}, false},    // turned and steep
        {{0, 1, 0}, {0, 0, 0}, false},        // level
        {{0, 20, 0}, {90, 0, 0}, true},       // straight down, orthographic
    };
    const Vec3 points[] = {{0, 0, 0}, {4, 0, 7}, {-6, 2, 12}, {0.5f, -1, 3}};
    for (const auto& c : cases) {
        cam.transform().localPosition = c.position;
        cam.transform().localRotation = Quat::Euler(c.euler);
        cam.orthographic = c.ortho;
        for (Vec3 p : points) {
            const Vec3 s = cam.WorldToScreen(p);
            ExpectNear(cam.ScreenToWorld(s), p);
        }
    }
}

TEST_F(RenderFixture, CameraCentreAndDepthFollowTheForwardAxis) {
    Camera& cam = AddCamera(10, -10, 45);
    // The point straight ahead is at the centre of the 320 x 180 frame, at its distance.
    const Vec3 ahead = cam.transform().Position() + cam.transform().Forward() * 8;
    ExpectNear(cam.WorldToScreen(ahead), {160, 90, 8});
    // Farther up the ground (larger z) is higher on screen.
    EXPECT_LT(cam.WorldToScreen({0, 0, 5}).y, cam.WorldToScreen({0, 0, 0}).y);
    EXPECT_GT(cam.WorldToScreen({1, 0, 0}).x, 160);
    // Behind the camera reads as negative depth.
    EXPECT_LT(cam.WorldToScreen({0, 20, -20}).z, 0);
}

TEST_F(RenderFixture, RayThroughAScreenPointMeetsTheGroundUnderIt) {
    Camera& cam = AddCamera(12, -8, 55);
    for (Vec3 ground : {Vec3{0, 0, 0}, Vec3{3, 0, 4}, Vec3{-5, 0, 1}}) {
        const Vec3 s = cam.WorldToScreen(ground);
        Vec3 hit;
        ASSERT_TRUE(cam.ScreenToGround({s.x, s.y}, 0, hit));
        ExpectNear(hit, ground);
        const Ray ray = cam.ScreenPointToRay({s.x, s.y});
        EXPECT_NEAR(ray.direction.Length(), 1, 1e-4f);
    }
    // A level camera looking at the horizon never meets the ground above the centre.
    cam.transform().localRotation = Quat::Euler(0, 0, 0);
    Vec3 hit;
    EXPECT_FALSE(cam.ScreenToGround({160, 10}, 0, hit));
}

TEST_F(RenderFixture, ProjectionKeepsTheVerticalFieldAndFollowsTheAspect) {
    Camera& cam = AddCamera(0, 0, 0);
    cam.fieldOfView = 90;
    // At depth 1 a 90-degree vertical field spans 2 units over the frame's height.
    EXPECT_NEAR(cam.WorldToScreen({0, 1, 1}).y, 0, 1e-3f);
    graphics->SetScreenSize(640, 180);
    EXPECT_NEAR(cam.WorldToScreen({0, 1, 1}).y, 0, 1e-3f);
    EXPECT_NEAR(cam.WorldToScreen({1, 0, 1}).x, 320 + 90, 1e-3f);
    EXPECT_NEAR(cam.Aspect(), 640.0f / 180.0f, 1e-5f);
}

}  // namespace
