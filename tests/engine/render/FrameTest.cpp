/*
 * Draws small scenes and screen layers and compares pixels of the captured 320 x 180 frame.
 * Frame() steps the engine once and captures the result, so a change to a layer, sprite or camera
 * shows only in the next call. Layers are handed over by pointer and stay owned by the test, which
 * removes them before they go out of scope. The last two tests check the image files written from
 * a frame.
 */
#include <SDL_image.h>

#include <fstream>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;
using sftest::CountNear;
using sftest::Near;
using sftest::RenderFixture;
using sftest::Solid;

const Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// One rectangle whose fields a test may change between frames. Without a sprite it is plain
// colour, and a clip of zero width means no clipping.
struct QuadLayer : DrawLayer {
    int order;
    Rect rect;
    Color color;
    const Sprite* sprite = nullptr;
    Rect clip{};
    QuadLayer(int o, Rect r, Color c) : order(o), rect(r), color(c) {}
    int DrawOrder() const override { return order; }
    void Draw(DrawList& list, Vec2) override {
        if (clip.w > 0) list.PushClip(clip);
        list.Quad(rect, color, sprite);
        // Tests the same condition as the push, so the clip stack is level again when the layer is
        // done.
        if (clip.w > 0) list.PopClip();
    }
};

TEST_F(RenderFixture, LayersDrawInAscendingOrderOverTheWorld) {
    QuadLayer overlay(1000, {0, 0, 100, 100}, Blue), canvas(100, {0, 0, 100, 100}, Red);
    // The higher order is added first, so blue ends up on top only if layers are sorted by
    // DrawOrder and not by when they were added.
    graphics->AddLayer(&overlay);
    graphics->AddLayer(&canvas);
    EXPECT_TRUE(Near(Frame().At(50, 50), Blue));
    graphics->RemoveLayer(&overlay);
    EXPECT_TRUE(Near(Frame().At(50, 50), Red));
    graphics->RemoveLayer(&canvas);
}

TEST_F(RenderFixture, TintsAlphaAndChangedPixelsShowAsDrawn) {
    Sprite& white = graphics->Sprites().Add("white", 8, 8, Solid(8, 8, Color::White()));
    // The frame behind is black, so the expected colour is the tint times its alpha: red at 0.5
    // gives (0.5, 0, 0), blue at 0.25 gives (0, 0, 0.25).
    const struct { const Sprite* sprite; Color color; Rect rect; Color expect; } cases[] = {
        {&white, Color(1, 0, 0, 0.5f), {0, 0, 40, 40}, Color(0.5f, 0, 0)},   // scaled, tinted, half alpha
        {&white, Color(0, 1, 0), {50, 0, 8, 8}, Color(0, 1, 0)},             // unscaled
        {nullptr, Color(0, 0, 1, 0.25f), {70, 0, 30, 30}, Color(0, 0, 0.25f)},  // translucent plain colour
        {nullptr, Color(1, 1, 0), {110, 0, 30, 30}, Color(1, 1, 0)},          // opaque plain colour
    };
    // Graphics keeps pointers to the layers, so each is allocated on its own and stays put when
    // the vector grows.
    std::vector<std::unique_ptr<QuadLayer>> layers;
    for (const auto& c : cases) {
        layers.push_back(std::make_unique<QuadLayer>(100, c.rect, c.color));
        layers.back()->sprite = c.sprite;
        graphics->AddLayer(layers.back().get());
    }
    Bitmap f = Frame();
    for (const auto& c : cases) {
        const int x = static_cast<int>(c.rect.x + c.rect.w / 2), y = static_cast<int>(c.rect.y + c.rect.h / 2);
        // The middle pixel checks the colour, the count below it the extent. The first case
        // expects 40 * 40 = 1600 pixels between x = -2 and 42; CountNear skips the columns outside
        // the frame.
        EXPECT_TRUE(Near(f.At(x, y), c.expect, 0.02f)) << x;
        // Every pixel of the rectangle, and none beside it.
        EXPECT_EQ(CountNear(f, c.expect, static_cast<int>(c.rect.x) - 2, 0, static_cast<int>(c.rect.x + c.rect.w) + 2, 50),
                  static_cast<int>(c.rect.w * c.rect.h)) << x;
    }
    // New pixels under the same name reach the screen.
    graphics->Sprites().Add("white", 8, 8, Solid(8, 8, Color(0, 0, 1)));
    f = Frame();
    // The picture is now blue while the tints are still green and red, and either product is
    // black. Only the white tint set below lets the blue through.
    EXPECT_TRUE(Near(f.At(54, 4), Color(0, 0, 0)));
    EXPECT_TRUE(Near(f.At(20, 20), Color(0, 0, 0)));
    layers[1]->color = Color::White();
    EXPECT_TRUE(Near(Frame().At(54, 4), Color(0, 0, 1)));
    for (auto& l : layers) graphics->RemoveLayer(l.get());
}

// A code-drawn sprite costs nothing until it is shown, is painted once, and a painter
// cannot change the size already handed out.
TEST_F(RenderFixture, LazySpritesArePaintedWhenFirstDrawnAndOnce) {
    int painted = 0;
    Sprite& lazy = graphics->Sprites().AddLazy("lazy", 8, 8, [&](Bitmap& b) {
        ++painted;
        EXPECT_EQ(b.width, 8);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) b.Set(x, y, Green);
    });
    // The size is known from the request alone, before any painter has run.
    EXPECT_EQ(lazy.Width(), 8);
    EXPECT_EQ(lazy.Height(), 8);
    QuadLayer layer(100, {0, 0, 40, 40}, Color::White());
    layer.sprite = &lazy;
    Frame();
    EXPECT_EQ(painted, 0) << "nothing draws it yet";
    EXPECT_FALSE(lazy.IsPainted());
    graphics->AddLayer(&layer);
    EXPECT_TRUE(Near(Frame().At(5, 5), Green));
    // Drawing the same sprite again has to reuse its pixels, which keeps the counter at 1.
    Frame();
    EXPECT_EQ(painted, 1);
    // A new painter under the same name: same object, the new picture reaches the screen.
    // This one is careless and resizes the picture: the size handed out holds.
    EXPECT_EQ(&graphics->Sprites().AddLazy("lazy", 8, 8,
                                           [](Bitmap& b) {
                                               b = Bitmap(2, 2);
                                               b.Set(0, 0, Blue);
                                           }),
              &lazy);
    // The 8 x 8 picture is stretched to 40 x 40, five screen pixels to each of its own. (1, 1)
    // therefore shows pixel (0, 0), the blue one, and (30, 30) shows pixel (6, 6), which the small
    // bitmap never covered.
    EXPECT_TRUE(Near(Frame().At(1, 1), Blue));
    EXPECT_TRUE(Near(Frame().At(30, 30), Color::Black())) << "the rest of the picture is transparent";
    EXPECT_EQ(lazy.Width(), 8);
    EXPECT_EQ(lazy.Pixels().size(), 8u * 8u * 4u);
    graphics->RemoveLayer(&layer);
}

TEST_F(RenderFixture, ClipRectKeepsDrawingInside) {
    QuadLayer layer(100, {0, 0, 200, 100}, Green);
    // The clip lies wholly inside the 200 x 100 rectangle, so exactly its 900 pixels turn green.
    // (10, 10) is in the rectangle but outside the clip.
    layer.clip = {50, 20, 30, 30};
    graphics->AddLayer(&layer);
    const Bitmap f = Frame();
    EXPECT_EQ(CountNear(f, Green, 0, 0, 320, 180), 30 * 30);
    EXPECT_TRUE(Near(f.At(60, 30), Green));
    EXPECT_FALSE(Near(f.At(10, 10), Green));
    graphics->RemoveLayer(&layer);
}

TEST_F(RenderFixture, CameraFilmsIntoItsRenderTargetShownByAQuad) {
    // A second camera films a green sprite; a screen quad shows its film.
    Sprite& film = graphics->Sprites().AddRenderTarget("Film", 64, 64);
    auto& camObj = engine.ActiveScene().CreateObject("FilmCamera");
    // Five units in front of the subject along z and level with it, so the sprite sits in the
    // middle of the film.
    camObj.transform().localPosition = {100, 0, -5};
    auto& cam = camObj.AddComponent<Camera>();
    cam.targetTexture = &film;
    cam.backgroundColor = Blue;
    auto& s = engine.ActiveScene().CreateObject("subject");
    s.transform().localPosition = {100, 0, 0};
    auto& r = s.AddComponent<SpriteRenderer>();
    r.sprite = &graphics->Sprites().Add("green", 2, 2, Solid(2, 2, Green));
    EXPECT_EQ(graphics->MainCamera(), nullptr);  // a camera with a target never films the screen
    QuadLayer show(100, {0, 0, 64, 64}, Color::White());
    show.sprite = &film;
    graphics->AddLayer(&show);
    const Bitmap f = Frame();
    // Film and quad are both 64 x 64, so pixels map one to one: the subject at the centre, the
    // film camera's background in the corner.
    EXPECT_TRUE(Near(f.At(32, 32), Green));
    EXPECT_TRUE(Near(f.At(2, 2), Blue));
    graphics->RemoveLayer(&show);
}

TEST_F(RenderFixture, SavePngWritesTheLastFrame) {
    sftest::TempDir dir;
    QuadLayer layer(100, {10, 10, 20, 20}, Red);
    graphics->AddLayer(&layer);
    // SavePng writes the last frame, so one has to be drawn first.
    Frame();
    // Nothing here creates the "shots" folder; SavePng has to.
    ASSERT_TRUE(graphics->SavePng(dir / "shots" / "frame.png"));
    SDL_Surface* s = IMG_Load((dir / "shots" / "frame.png").string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 180);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(s);
    // Pixel (15, 15) lies inside the red square, which spans 10 to 30. Rows are stepped by pitch
    // because SDL may pad them.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + 15 * s->pitch;
    Uint32 px = 0;
    // The loaded file may have three or four bytes per pixel, so only that many are copied into
    // the zeroed value.
    std::memcpy(&px, row + 15 * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(px, s->format, &r, &g, &b);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    // A folder that cannot be written fails with false, not a crash.
    std::ofstream(dir / "file").put('x');
    // The parent is a regular file, so no folder can be made there.
    EXPECT_FALSE(graphics->SavePng(dir / "file" / "x.png"));
    graphics->RemoveLayer(&layer);
}

TEST_F(RenderFixture, DatedScreenshotsNeverOverwriteEachOther) {
    sftest::TempDir dir;
    GraphicsConfig cfg;
    cfg.width = 64;
    cfg.height = 64;
    cfg.screenshotDir = dir / "screenshots";
    // The old object must leave the engine before the assignment below destroys it. Its
    // replacement is registered in turn, and the fixture's destructor removes that one.
    engine.RemoveSubsystem(graphics.get());
    graphics = std::make_unique<Graphics>(engine, cfg);
    engine.AddSubsystem(graphics.get());
    Frame();
    // Two calls in a row most likely fall within the same second, so the time alone cannot keep
    // the names apart.
    const auto a = graphics->SaveDatedScreenshot(), b = graphics->SaveDatedScreenshot();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), dir / "screenshots");
    EXPECT_EQ(a.extension(), ".png");
}

}  // namespace
