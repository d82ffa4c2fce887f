/*
 * Builds small scenes, renders them to a bitmap and compares pixels with what the camera's
 * projection predicts. Most tests place a sprite, shape or label at a world point, call Frame(),
 * then turn the same point into a pixel with ScreenOf and look at the colours around it. Two tests
 * go beneath the picture and drive a WorldPass directly, for its sort order and its early
 * skipping. Animator and particle tests advance time with fixed engine steps of 1/60 s between
 * looks. The scene has to be set up before Frame() runs, since the bitmap it returns is a
 * snapshot.
 */
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldPass.hpp"
#include "engine/render/WorldText.hpp"

namespace {

using namespace sf;
using sftest::CountNear;
using sftest::Near;
using sftest::RenderFixture;
using sftest::Solid;

const Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

struct WorldDrawingTest : RenderFixture {
    // Set once by the constructor and left pointing at the scene's camera, so a test may change
    // its mask or move it and ScreenOf follows.
    Camera* cam = nullptr;
    WorldDrawingTest() { cam = &AddCamera(10, -10, 45); }

    // The name serves both as the object's name and as the sprite's key in the graphics store, and
    // the registration test reads its results by it. The renderer is given the address of the
    // stored sprite, so that entry has to stay put as long as the renderer draws.
    SpriteRenderer& AddSprite(const char* name, Vec3 at, Color c, Vec2 size = {2, 2}) {
        auto& obj = engine.ActiveScene().CreateObject(name);
        obj.transform().localPosition = at;
        auto& r = obj.AddComponent<SpriteRenderer>();
        r.sprite = &graphics->Sprites().Add(name, 4, 4, Solid(4, 4, c));
        r.size = size;
        return r;
    }
    // Projects with the camera as it stands at the call and drops the depth. The result is used
    // directly as a bitmap index, so call it after the camera is in its final place.
    Vec2 ScreenOf(Vec3 p) const {
        const Vec3 s = cam->WorldToScreen(p);
        return {s.x, s.y};
    }
};

TEST_F(WorldDrawingTest, SpriteColoursThePixelsWhereItIsProjected) {
    AddSprite("red", {2, 0, 3}, Red);
    const Bitmap frame = Frame();
    const Vec2 at = ScreenOf({2, 0, 3});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    EXPECT_TRUE(Near(frame.At(x, y), Red));
    // The box is 10 by 10, so up to 100 pixels can match; asking for more than 90 proves a solid
    // patch and not one lucky pixel.
    EXPECT_GT(CountNear(frame, Red, x - 5, y - 5, x + 5, y + 5), 90);
    // Nothing red far away from it: the background shows.
    EXPECT_EQ(CountNear(frame, Red, 0, 0, 40, 40), 0);
    EXPECT_TRUE(Near(frame.At(5, 5), Color::Black()));
}

TEST_F(WorldDrawingTest, NearerSpritesCoverFartherOnesWhateverTheirOrder) {
    // Created near first, so creation order alone would draw the far one on top.
    AddSprite("near", {0, 0, 0}, Red, {3, 3});
    // One unit further along z is further from the camera. The 0.01 lift keeps the two sprites
    // from sharing a height.
    AddSprite("far", {0, 0.01f, 1}, Blue, {3, 3});
    const Vec2 at = ScreenOf({0, 0, 0});
    EXPECT_TRUE(Near(Frame().At(static_cast<int>(at.x), static_cast<int>(at.y)), Red));
}

TEST_F(WorldDrawingTest, GroundShapesAndSpritesLieOnThePlane) {
    auto& ring = engine.ActiveScene().CreateObject("ring");
    auto& shape = ring.AddComponent<ShapeRenderer>();
    shape.shape = ShapeRenderer::Shape::Ring;
    shape.radius = 2;
    shape.innerRadius = 1.5f;
    shape.color = Green;
    auto& flat = AddSprite("flat", {0, 0, 0}, Blue, {1, 1});
    flat.facing = SpriteRenderer::Facing::Ground;
    // The 1 x 1 sprite reaches 0.5 from the centre and the ring's band runs from 1.5 to 2. So 0
    // falls on the sprite, 1.75 in the middle of the band, and 1.2 in the gap between them.
    const Bitmap frame = Frame();
    auto px = [&](Vec3 p) { Vec2 s = ScreenOf(p); return frame.At(static_cast<int>(s.x), static_cast<int>(s.y)); };
    EXPECT_TRUE(Near(px({0, 0, 0}), Blue));
    EXPECT_TRUE(Near(px({1.75f, 0, 0}), Green));
    EXPECT_TRUE(Near(px({0, 0, -1.75f}), Green));
    EXPECT_TRUE(Near(px({0, 0, 1.2f}), Color::Black()));  // the ring's hole
}

TEST_F(WorldDrawingTest, GroundReachingBehindTheCameraStillShowsItsVisiblePart) {
    // A field far larger than the view, centred under the camera: some corners lie
    // behind it, the part in front must still cover the bottom of the screen.
    auto& field = engine.ActiveScene().CreateObject("field");
    auto& shape = field.AddComponent<ShapeRenderer>();
    shape.shape = ShapeRenderer::Shape::Rectangle;
    shape.rectSize = {400, 400};
    shape.color = Green;
    // The square runs 200 units each way from here, so z goes from -210 to 190 and the ground
    // passes well behind the viewer as well as ahead.
    field.transform().localPosition = {0, 0, -10};
    auto& ring = engine.ActiveScene().CreateObject("ring").AddComponent<ShapeRenderer>();
    ring.shape = ShapeRenderer::Shape::Ring;
    ring.radius = 30;
    ring.innerRadius = 29;
    ring.color = Red;
    ring.gameObject().transform().localPosition = {0, 0.01f, -10};
    // The higher order puts the thin ring over the field, which would otherwise be free to hide
    // it.
    ring.sortingOrder = 1;
    const Bitmap frame = Frame();
    // Row 175 is close to the bottom of a 180-row frame, the part nearest the viewer. One sample
    // is at the middle and one near the left edge, so a wrongly clipped corner would show as a
    // missing patch.
    EXPECT_TRUE(Near(frame.At(160, 175), Green));
    EXPECT_TRUE(Near(frame.At(5, 175), Green));
    EXPECT_GT(CountNear(frame, Red, 0, 0, 320, 180), 0);
}

// The pass skips a drawable before its shape is worked out only when no part of it
// can show: balls just outside an edge or the near plane are out, balls reaching
// across one are in, and shapes whose centre lies off screen still draw what reaches
// in (also when only the parent's scale makes it reach).
TEST_F(WorldDrawingTest, ItemsGoOutBySortingOrderThenFarthestFirstAndTiesKeepTheirOrder) {
    // Each item is a quad whose left edge is its number in the expected output.
    const struct { float depth; int order; int expected; } items[] = {
        {5, 0, 3},   {5, 0, 4},  {-0.0f, 0, 5}, {0.0f, 0, 6}, {-3, 0, 8},  {20, 0, 2},
        {1, -2, 0},  {9, 3, 9},  {1, 3, 10},    {-7, -2, 1},  {-1, 0, 7},
    };
    // Feed order starts as table order. By hand: order -2 gives depths 1, -7 (slots 0, 1); order 0
    // gives 20, 5, 5, -0, 0, -1, -3 (slots 2 to 8); order 3 gives 9, 1 (slots 9, 10). The two
    // fives and the two zeros are ties, so -0.0 and 0.0 must compare equal and keep the order in
    // which they were fed.
    std::vector<size_t> feed(std::size(items));
    std::iota(feed.begin(), feed.end(), size_t{0});
    // Lives outside the loop so that the second round meets buffers that were already used.
    WorldPass world;
    for (int round = 0; round < 2; ++round) {
        // The second round feeds them already in order, into the first round's buffers.
        if (round == 1)
            std::sort(feed.begin(), feed.end(), [&](size_t a, size_t b) { return items[a].expected < items[b].expected; });
        // Must drop whatever the previous round collected: the vertex count below allows for one
        // round's items and no more.
        world.Start(*cam, {320, 180});
        for (size_t f : feed) {
            // The quad's x carries the expected slot number through the sort, which lets the
            // output be checked without any other tag.
            world.Begin(items[f].depth, items[f].order).Quad({static_cast<float>(items[f].expected), 0, 0.5f, 1}, Red);
            world.End();
        }
        DrawList out;
        world.AppendSorted(out);
        // An assertion that stops the test, because the loop below indexes four vertices per item
        // and would run past a shorter list.
        ASSERT_EQ(out.vertices.size(), std::size(items) * 4);
        for (size_t i = 0; i < std::size(items); ++i)
            EXPECT_FLOAT_EQ(out.vertices[i * 4].pos.x, static_cast<float>(i)) << "round " << round << ", item " << i;
    }
}

TEST_F(WorldDrawingTest, OnlyWhatCannotShowIsSkippedBeforeItsShapeIsWorkedOut) {
    // Asks the pass directly first; the second half of the test then checks that real drawables in
    // the same positions reach the picture.
    WorldPass pass(*cam, {320, 180});
    // Ground x of the screen's left and right edges through the point (0, 0, 0).
    const float perUnit = ScreenOf({1, 0, 0}).x - ScreenOf({0, 0, 0}).x;
    // Points on this line share one depth, so screen x grows evenly with world x and the edges
    // follow by division. If the origin landed on pixel 160 at 20 pixels per unit, the edges would
    // be -8 and 8.
    const float leftX = -ScreenOf({0, 0, 0}).x / perUnit, rightX = (320 - ScreenOf({0, 0, 0}).x) / perUnit;
    const struct { const char* what; Vec3 centre; float radius; bool shows; } balls[] = {
        {"on screen", {0, 0, 0}, 0.1f, true},
        {"past the left edge", {leftX - 2, 0, 0}, 1.0f, false},
        {"reaching in from the left", {leftX - 2, 0, 0}, 2.5f, true},
        {"past the right edge", {rightX + 2, 0, 0}, 1.0f, false},
        {"reaching in from the right", {rightX + 2, 0, 0}, 2.5f, true},
        {"behind the camera", {0, 10, -20}, 5, false},
        {"behind the camera, reaching past it", {0, 10, -20}, 12, true},
        {"far above the top", {0, 60, 40}, 3, false},
    };
    // The side balls sit 2 units outside an edge, so radius 1 falls short and 2.5 reaches in. The
    // balls behind are 10 units from the camera at (0, 10, -10): radius 12 encloses the camera
    // itself, radius 5 does not come near it.
    for (auto& b : balls) EXPECT_EQ(pass.MayShow(b.centre, b.radius), b.shows) << b.what;

    auto& ring = engine.ActiveScene().CreateObject("ring").AddComponent<ShapeRenderer>();
    ring.shape = ShapeRenderer::Shape::Ring;
    ring.radius = 3;
    ring.innerRadius = 2.6f;
    ring.color = Red;
    // The centre is 2 units off screen and the radius is 3, so one unit of the ring reaches in, of
    // which the outer 0.4 is coloured band.
    ring.transform().localPosition = {leftX - 2, 0, 0};
    auto& big = engine.ActiveScene().CreateObject("big");
    big.transform().localScale = {3, 3, 3};
    big.transform().localPosition = {rightX + 2, 0, 0};
    // With its own radius of 1 the disc would stop a unit short of the edge; the parent's scale of
    // 3 makes it reach a unit inside. A skip test that used the unscaled radius would lose it.
    auto& disc = engine.ActiveScene().CreateObject("disc", &big.transform()).AddComponent<ShapeRenderer>();
    disc.radius = 1;
    disc.color = Green;
    const Bitmap frame = Frame();
    const int y = static_cast<int>(ScreenOf({0, 0, 0}).y);
    EXPECT_GT(CountNear(frame, Red, 0, y - 20, 40, y + 20), 0);
    EXPECT_GT(CountNear(frame, Green, 280, y - 20, 320, y + 20), 0);
}

TEST_F(WorldDrawingTest, CulledLayersAndDisabledDrawablesAreNotDrawn) {
    auto& a = AddSprite("a", {0, 0, 0}, Red);
    a.gameObject().layer = 5;
    // Clears bit 5 alone, so the other layers stay visible and only the first sprite's layer is
    // masked out.
    cam->cullingMask = ~(1u << 5);
    auto& b = AddSprite("b", {3, 0, 0}, Green);
    b.SetEnabled(false);
    const Bitmap frame = Frame();
    EXPECT_EQ(CountNear(frame, Red, 0, 0, frame.width, frame.height), 0);
    EXPECT_EQ(CountNear(frame, Green, 0, 0, frame.width, frame.height), 0);
}

TEST_F(WorldDrawingTest, DrawablesLeaveAndComeBackInTheOrderOfRegistration) {
    std::vector<SpriteRenderer*> s;
    for (const char* n : {"a", "b", "c"}) s.push_back(&AddSprite(n, {0, 0, 0}, Red));
    // Placed away from the other three, which share one spot and therefore tie in depth.
    s.push_back(&AddSprite("d", {4, 0, 0}, Red));
    // Joins the names in list order, so one string comparison checks membership, order and
    // duplicates together.
    const auto names = [&] {
        std::string out;
        for (WorldDrawable* d : graphics->Drawables()) out += d->gameObject().name;
        return out;
    };
    EXPECT_EQ(names(), "abcd");
    s[1]->SetEnabled(false);
    s[1]->SetEnabled(false);  // twice: still one hole
    s[3]->gameObject().SetActive(false);
    EXPECT_EQ(names(), "ac");
    // Coming back counts as a new registration: b goes behind c instead of into its old place, and
    // d later goes behind b.
    s[1]->SetEnabled(true);
    s[1]->SetEnabled(true);  // twice: still listed once
    s[3]->gameObject().SetActive(true);
    EXPECT_EQ(names(), "acbd");
    engine.Destroy(s[0]->gameObject());
    // Destruction is checked after a step has run. From here on s[0] must not be used, while the
    // other pointers remain good.
    engine.Step(1.0f / 60);
    EXPECT_EQ(names(), "cbd");
    // Drawn as listed: b, registered after c, wins their depth tie.
    s[1]->sprite = &graphics->Sprites().Add("b-green", 4, 4, sftest::Solid(4, 4, Green));
    const Bitmap frame = Frame();
    const Vec2 at = ScreenOf({0, 0, 0});
    EXPECT_TRUE(Near(frame.At(static_cast<int>(at.x), static_cast<int>(at.y)), Green));
}

TEST_F(WorldDrawingTest, WorldTextStandsOverItsObject) {
    auto& obj = engine.ActiveScene().CreateObject("label");
    obj.transform().localPosition = {0, 1, 2};
    auto& text = obj.AddComponent<WorldText>();
    text.text = "Fang";
    text.height = 3;
    text.color = Color::White();
    const Bitmap frame = Frame();
    const Vec2 at = ScreenOf({0, 1, 2});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // The window is centred on the projected position, so a label drawn elsewhere fails here even
    // if it is legible; the far corner checks that nothing strays.
    EXPECT_GT(CountNear(frame, Color::White(), x - 50, y - 25, x + 50, y + 25), 40);
    EXPECT_EQ(CountNear(frame, Color::White(), 0, 0, 60, 40), 0);
}

// Lit rows of a frame: the height of what is drawn in white-ish.
int LitRows(const Bitmap& b) {
    // Starting values are crossed on purpose: if no pixel is lit, bottom stays below top and the
    // result is 0. Both rows are inclusive, so 10 to 14 counts as 5.
    int top = b.height, bottom = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y).r > 0.5f) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom >= top ? bottom - top + 1 : 0;
}

TEST_F(WorldDrawingTest, WorldTextFollowsTheCameraWithAFewFacesAndScalesWithDistance) {
    auto& obj = engine.ActiveScene().CreateObject("label");
    obj.transform().localPosition = {0, 1, 2};
    auto& text = obj.AddComponent<WorldText>();
    text.text = "Fang";
    text.height = 1;
    // Without an outline the lit rows measure the letters alone.
    text.outline = Color::Clear();
    const Font& font = *graphics->Fonts().Default();
    // The count is compared as a difference, so faces opened earlier do not matter.
    const uint64_t openedBefore = font.FacesOpened();
    // The camera glides in: every frame the label wants another pixel size.
    std::vector<int> heights;
    for (int i = 0; i <= 120; ++i) {
        // Over 121 frames the camera goes from (0, 10, -10) to (0, 4, -4) in steps of 0.05 on both
        // axes.
        cam->transform().localPosition = {0, 10 - 0.05f * static_cast<float>(i), -10 + 0.05f * static_cast<float>(i)};
        const Bitmap f = Frame();
        if (i == 0 || i == 120) heights.push_back(LitRows(f));
    }
    // A handful of quantised sizes, not one face per frame.
    EXPECT_LE(font.FacesOpened() - openedBefore, 10u);
    EXPECT_LE(font.OpenFaces(), Font::MaxFaces);
    // Drawn scaled, the label still grows as the camera nears it.
    ASSERT_EQ(heights.size(), 2u);
    // Guards the division below against zero, and against a label so small that one row of
    // rounding would swamp the ratio.
    EXPECT_GT(heights[0], 4);
    // Apparent size goes with one over distance: sqrt(81 + 144) = 15 at the start, sqrt(9 + 36) =
    // 6.71 at the end, so about 2.24 times taller. The quarter margin absorbs whole-row measuring.
    const float expected = Vec3::Distance({0, 10, -10}, {0, 1, 2}) / Vec3::Distance({0, 4, -4}, {0, 1, 2});
    EXPECT_NEAR(static_cast<float>(heights[1]) / static_cast<float>(heights[0]), expected, expected * 0.25f);
}

TEST_F(WorldDrawingTest, AnimatorDieFadesTheDrawingOut) {
    auto& s = AddSprite("dragon", {0, 0, 0}, Red);
    auto& anim = s.gameObject().AddComponent<Animator>();
    const Vec2 at = ScreenOf({0, 0, 0});
    EXPECT_TRUE(Near(Frame().At(static_cast<int>(at.x), static_cast<int>(at.y)), Red));
    anim.SetBool("Die", true);
    // One second of animation in fixed steps. The check after it shows that no pixel is still
    // close to full red.
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(CountNear(Frame(), Red, 0, 0, 320, 180), 0);
    // Rebind has to undo both the parameter and what the fade did to the drawing; the next two
    // checks take one each.
    anim.Rebind();
    EXPECT_FALSE(anim.GetBool("Die"));
    EXPECT_TRUE(Near(Frame().At(static_cast<int>(at.x), static_cast<int>(at.y)), Red));
}

TEST_F(WorldDrawingTest, ParticleSystemEmitsForItsDurationThenStops) {
    auto& obj = engine.ActiveScene().CreateObject("sparks");
    auto& ps = obj.AddComponent<ParticleSystem>();
    ps.main.loop = false;
    ps.main.duration = 0.5f;
    ps.main.startLifetime = 0.3f;
    ps.main.startSize = 0.6f;
    ps.main.startColor = Green;
    // Same colour at both ends, so particles of any age match when counting green.
    ps.main.endColor = Green;
    ps.rateOverTime = 60;
    ps.burstCount = 5;
    engine.Step(1.0f / 60);
    EXPECT_TRUE(ps.IsPlaying());
    // The burst gives 5 at once and the rate adds about one per step, hence at least and not
    // exactly.
    EXPECT_GE(ps.ParticleCount(), 5);
    EXPECT_GT(CountNear(Frame(), Green, 0, 0, 320, 180), 0);
    // That makes 41 steps, about 0.68 s, past the 0.5 s duration. Particles born near the end may
    // still live, so the count is left alone until later.
    for (int i = 0; i < 40; ++i) engine.Step(1.0f / 60);
    EXPECT_FALSE(ps.IsPlaying());
    // Now 71 steps, about 1.18 s. The last particle can be born at 0.5 s and lives 0.3 s, so none
    // is left.
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    // With true the particles go too, so the system is no longer alive at once, with no step in
    // between.
    ps.Stop(true);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(AnimatorParameters, TypedValuesTriggersAndRebind) {
    // Needs no window or camera: parameters are plain stored values, and ones that were not set
    // read as zero or false.
    Engine engine;
    auto& anim = engine.ActiveScene().CreateObject("a").AddComponent<Animator>();
    EXPECT_EQ(anim.GetFloat("Speed"), 0);
    EXPECT_FALSE(anim.GetBool("Move"));
    anim.SetFloat("Speed", 2.5f);
    anim.SetInteger("Level", 3);
    anim.SetBool("Move", true);
    anim.SetTrigger("Open");
    EXPECT_EQ(anim.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(anim.GetInteger("Level"), 3);
    EXPECT_TRUE(anim.GetBool("Move"));
    // Reading a trigger leaves it set; consuming it returns true once and clears it, so the second
    // consume gets false.
    EXPECT_TRUE(anim.GetTrigger("Open"));
    EXPECT_TRUE(anim.ConsumeTrigger("Open"));
    EXPECT_FALSE(anim.ConsumeTrigger("Open"));
    anim.Rebind();
    EXPECT_EQ(anim.GetInteger("Level"), 0);
    EXPECT_FALSE(anim.GetBool("Move"));
}

}  // namespace
