#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/WorldPass.hpp"

namespace {

using namespace sf;
using sftest::Near;
using sftest::RenderFixture;

const Color Red{1, 0, 0}, Blue{0, 0, 1};

// The arena's view: the camera behind and above, looking down at the ground where
// the followed dragon (a blue disc) stands at (0, 0, 3).
struct SeeThroughTest : RenderFixture {
    Camera* cam = nullptr;
    const Vec3 focus{0, 0.5f, 3};
    SeeThroughTest() {
        cam = &AddCamera(10, -10, 45);
        cam->seeThroughFocus = focus;
        cam->seeThroughRadius = 0.6f;
        auto& disc = engine.ActiveScene().CreateObject("Dragon");
        disc.transform().localPosition = {0, 0, 3};
        auto& s = disc.AddComponent<ShapeRenderer>();
        s.radius = 0.8f;
        s.color = Blue;
    }
    // A block standing on the ground at (x, 0, z): an upright front and a top, as the
    // arena's scenery is drawn, with its volume as see-through box when asked.
    void AddBlock(Vec3 at, Vec3 size, bool seeThrough) {
        auto& obj = engine.ActiveScene().CreateObject("Block");
        obj.transform().localPosition = at;
        auto& front = obj.AddComponent<ShapeRenderer>();
        front.shape = ShapeRenderer::Shape::Rectangle;
        front.onGround = false;
        front.rectSize = {size.x, size.y};
        front.offset = {0, size.y / 2, -size.z / 2};
        front.color = Red;
        auto& top = obj.AddComponent<ShapeRenderer>();
        top.shape = ShapeRenderer::Shape::Rectangle;
        top.rectSize = {size.x, size.z};
        top.offset = {0, size.y, 0};
        top.color = Red;
        if (seeThrough)
            for (auto* piece : {&front, &top}) {
                piece->seeThroughCentre = {0, size.y / 2, 0};
                piece->seeThroughHalf = size * 0.5f;
            }
    }
    Color PixelAt(const Bitmap& frame, Vec3 world) const {
        const Vec3 s = cam->WorldToScreen(world);
        return frame.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(SeeThroughTest, WhichBoxesHideTheFocus) {
    struct Case {
        const char* what;
        Vec3 centre, half;
        bool hides;
    };
    // The line from the eye (0, 10, -10) to the focus (0, 0.5, 3) passes y = 3.2 at z = -0.
    const Case cases[] = {
        {"a wall across the line", {0, 2, 0}, {3, 2, 0.5f}, true},
        {"a post just beside the line, within the dragon's radius", {1.0f, 3, 0}, {0.5f, 3, 0.5f}, true},
        {"a post well beside the line", {4, 3, 0}, {0.5f, 3, 0.5f}, false},
        {"a low kerb the line passes above", {0, 0.25f, 0}, {3, 0.25f, 0.5f}, false},
        {"a wall behind the dragon", {0, 2, 5}, {3, 2, 0.5f}, false},
        {"a wall touching the dragon's back", {0, 2, 4.1f}, {3, 2, 0.5f}, false},
        {"a box behind the camera", {0, 12, -14}, {3, 2, 0.5f}, false},
    };
    const WorldPass pass(*cam, {320, 180});
    ASSERT_TRUE(pass.HasFocus());
    for (const Case& c : cases) EXPECT_EQ(pass.HidesFocus(c.centre, Quat{}, c.half), c.hides) << c.what;
    // A thin wall running along the line of sight beside it hides nothing; turned across
    // the line, the same wall does.
    EXPECT_FALSE(pass.HidesFocus({2, 2, 0}, Quat{}, {0.2f, 2, 3}));
    EXPECT_TRUE(pass.HidesFocus({2, 2, 0}, Quat::Yaw(90), {0.2f, 2, 3}));

    cam->seeThroughRadius = 0;
    EXPECT_FALSE(WorldPass(*cam, {320, 180}).HidesFocus({0, 2, 0}, Quat{}, {3, 2, 0.5f})) << "no focus, no fading";
}

TEST_F(SeeThroughTest, SceneryBetweenCameraAndFocusIsDrawnFaded) {
    AddBlock({0, 0, 1}, {4, 4, 1}, true);
    const Color seen = PixelAt(Frame(), {0, 0, 3});
    EXPECT_FALSE(Near(seen, Red)) << "the dragon shows through the block";
    EXPECT_GT(seen.b, 0.5f) << seen.r << " " << seen.g << " " << seen.b;
    EXPECT_GT(seen.r, 0.1f) << "the block stays faintly in sight";
}

TEST_F(SeeThroughTest, SceneryWithoutAVolumeStaysOpaque) {
    AddBlock({0, 0, 1}, {4, 4, 1}, false);
    EXPECT_TRUE(Near(PixelAt(Frame(), focus), Red));
}

TEST_F(SeeThroughTest, SceneryBehindTheFocusStaysOpaque) {
    AddBlock({0, 0, 6}, {4, 4, 1}, true);
    const Bitmap frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, {0, 3, 5.5f}), Red));
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0, 3}), Blue));
}

}  // namespace
