#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "engine/render/ShapeBakes.hpp"
#include "engine/render/Sprite.hpp"

namespace {

using namespace sf;
using sftest::RenderFixture;

// A disc with a translucent shadow under it and an opaque nose over it, around (0, 0).
std::vector<ShapeBakes::Polygon> Look(float scale) {
    auto ellipse = [&](Vec2 c, float rx, float ry) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 20; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / 20;
            pts.push_back(Vec2{c.x + std::cos(a) * rx, c.y + std::sin(a) * ry} * scale);
        }
        return pts;
    };
    return {{ellipse({2, 3}, 22, 16), Color(0, 0, 0, 0.3f)},
            {ellipse({0, 0}, 18, 18), Color(0.9f, 0.3f, 0.2f, 0.9f)},
            {{Vec2{-4, -20} * scale, Vec2{4, -20} * scale, Vec2{0, -30} * scale}, Color(1, 1, 0.6f)}};
}

// Draws the look at anchor either as triangles or from its baked picture.
struct LookLayer : DrawLayer {
    ShapeBakes* bakes = nullptr;
    bool baked = false;
    Vec2 anchor{100.3f, 90.6f};
    int DrawOrder() const override { return 100; }
    void Draw(DrawList& list, Vec2 screen) override {
        list.Quad({0, 0, screen.x, screen.y}, Color(0.2f, 0.6f, 0.3f));
        const auto polys = Look(1);
        if (baked) {
            const auto* b = bakes->Find(7);
            if (!b) b = bakes->Bake(7, polys);
            ASSERT_NE(b, nullptr);
            const float w = static_cast<float>(b->sprite->Width()), h = static_cast<float>(b->sprite->Height());
            list.Quad({std::floor(anchor.x - b->anchor.x + 0.5f), std::floor(anchor.y - b->anchor.y + 0.5f), w, h},
                      Color::White(), b->sprite);
            return;
        }
        for (const auto& p : polys) {
            std::vector<Vec2> pts;
            for (Vec2 q : p.points) pts.push_back(q + anchor);
            list.Polygon(pts, p.color);
        }
    }
};

struct ShapeBakesTest : RenderFixture {
    LookLayer layer;
    ShapeBakesTest() : RenderFixture(200, 180) {
        layer.bakes = &graphics->Bakes();
        graphics->AddLayer(&layer);
    }
    ~ShapeBakesTest() override { graphics->RemoveLayer(&layer); }
};

TEST_F(ShapeBakesTest, ABakedLookDrawsThePixelsItsPolygonsDraw) {
    const Bitmap triangles = Frame();
    layer.baked = true;
    const Bitmap baked = Frame();
    // Half a pixel of placement and rounding at the edges may differ, nothing else.
    int differing = 0, edge = 0;
    for (int y = 0; y < triangles.height; ++y)
        for (int x = 0; x < triangles.width; ++x) {
            const Color a = triangles.At(x, y), b = baked.At(x, y);
            const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            if (d > 0.02f) ++edge;
            if (d > 0.02f && !(x > 70 && x < 130 && y > 55 && y < 125)) ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_LT(edge, 220);  // the outlines only (the look covers about 1,600 pixels)
    // Translucent over translucent over the ground: composited like the polygons one by one.
    EXPECT_TRUE(sftest::Near(baked.At(100, 90), Color(0.824f, 0.312f, 0.201f), 0.01f));
    EXPECT_TRUE(sftest::Near(baked.At(100, 90), triangles.At(100, 90), 0.01f));
    EXPECT_EQ(graphics->Bakes().Bakes(), 1u);
    Frame();
    EXPECT_EQ(graphics->Bakes().Bakes(), 1u);  // made once, then found
}

TEST_F(ShapeBakesTest, TheCacheStaysWithinItsBudgetAndRefusesHugePictures) {
    ShapeBakes& bakes = graphics->Bakes();
    EXPECT_EQ(bakes.Bake(1, Look(20)), nullptr);  // far larger than MaxSide: draw the polygons instead
    EXPECT_EQ(bakes.Bake(2, {}), nullptr);
    // Remembered as refused, so the polygons are not handed over again each frame.
    ASSERT_NE(bakes.Find(1), nullptr);
    EXPECT_EQ(bakes.Find(1)->sprite, nullptr);
    layer.baked = true;
    for (uint64_t k = 100; k < 100 + 1200; ++k) {
        ASSERT_NE(bakes.Bake(k, Look(4)), nullptr);  // about 33,000 pixels each
        if (k % 50 == 0) Frame();                   // painting uses and then forgets their textures
    }
    Frame();
    Frame();
    EXPECT_LE(bakes.Pixels(), ShapeBakes::MaxPixels);
    EXPECT_LT(bakes.Count(), 1200u);
    EXPECT_EQ(bakes.Find(100), nullptr);  // the oldest went first
}

TEST_F(ShapeBakesTest, AHintFindsItsPictureUntilSomethingLeavesTheCache) {
    ShapeBakes& bakes = graphics->Bakes();
    ShapeBakes::Hint hint;
    EXPECT_EQ(bakes.Find(1000, hint), nullptr);
    const ShapeBakes::Baked* made = bakes.Bake(1000, Look(1));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(bakes.Find(1000, hint), made);
    EXPECT_EQ(bakes.Find(1000, hint), made);  // through the hint
    EXPECT_EQ(bakes.Find(1001, hint), nullptr);  // another key is looked up
    EXPECT_EQ(bakes.Find(1000, hint), made);
    // Fill the cache past its budget so that picture is evicted: the hint must not
    // hand back the freed entry.
    bakes.EndFrame();
    bakes.EndFrame();
    for (uint64_t k = 2000; k < 2000 + 400; ++k) ASSERT_NE(bakes.Bake(k, Look(4)), nullptr);
    bakes.EndFrame();
    EXPECT_EQ(bakes.Find(1000), nullptr);
    EXPECT_EQ(bakes.Find(1000, hint), nullptr);
}

TEST_F(ShapeBakesTest, ASceneSwitchLetsGoOfThePicturesAndTheNextFrameMakesThemAgain) {
    layer.baked = true;
    const Bitmap before = Frame();
    ShapeBakes& bakes = graphics->Bakes();
    ShapeBakes::Hint hint;
    ASSERT_NE(bakes.Find(7, hint), nullptr);
    const uint64_t made = bakes.Bakes();
    engine.scenes().Register({"next", 5, [](Scene& s) { s.CreateObject("thing"); }});
    engine.scenes().LoadScene("next");
    engine.Step(1.0f / 60);  // the switch happens at the end of this frame
    EXPECT_EQ(bakes.Count(), 0u);
    EXPECT_EQ(bakes.Pixels(), 0);
    EXPECT_EQ(bakes.Find(7, hint), nullptr);  // a hint taken before finds nothing
    const Bitmap after = Frame();
    EXPECT_EQ(bakes.Bakes(), made + 1);
    EXPECT_EQ(after.rgba, before.rgba);
}

TEST(BakeKeys, RoundingAndSizeStepsMatchTheLibraryAtEveryBoundary) {
    const float values[] = {0.0f, -0.0f, 0.5f, -0.5f, 0.49999997f, -0.49999997f, 1.5f, 2.5f, -2.5f,
                            63.5f, -63.49999f, 8388607.5f, -8388607.5f, 8388608.0f, 3e9f};
    for (float v : values) EXPECT_EQ(RoundKey(v), static_cast<int>(std::lround(v))) << v;
    // Sizes swept up and down across many steps and their exact boundaries: the
    // remembered step never disagrees with working it out afresh.
    SizeStep kept;
    std::vector<float> sizes;
    for (float s = 0.01f; s < 3000; s *= 1.0037f) sizes.push_back(s);
    for (int step = -100; step < 280; ++step) {
        const float edge = std::exp2((static_cast<float>(step) + 0.5f) / 24.0f);
        for (float s : {std::nextafter(edge, 0.0f), edge, std::nextafter(edge, 1e9f)}) sizes.push_back(s);
    }
    const size_t n = sizes.size();
    for (size_t i = n; i-- > 0;) sizes.push_back(sizes[i]);
    for (float s : sizes) {
        kept.Of(s);
        const int fresh = static_cast<int>(std::lround(24.0f * std::log2(s)));
        ASSERT_EQ(kept.step, fresh) << s;
        ASSERT_EQ(kept.unit, std::exp2(static_cast<float>(fresh) / 24.0f)) << s;
    }
}

}  // namespace
