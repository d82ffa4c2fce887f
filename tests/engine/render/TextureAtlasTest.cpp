// Window frames draw runs of small pictures and plain colour from the texture atlas
// with one call: the picture must be the one the software frame draws item by item.
#include <SDL.h>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextureAtlas.hpp"

namespace {

using namespace sf;

// Pictures with translucent pixels and a hard edge, different per index.
std::vector<uint8_t> Picture(int w, int h, int seed) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = static_cast<float>((x * 7 + y * 3 + seed * 11) % 17) / 16.0f;
            const bool inside = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) <= (w * w) / 4;
            b.Set(x, y, inside ? Color(t, 1 - t, 0.2f + 0.05f * static_cast<float>(seed % 10), 0.4f + 0.6f * t)
                               : Color::Clear());
        }
    return b.rgba;
}

// Many pictures at their own size, interleaved with translucent polygons over
// them, one too large for the atlas, a clip and a text: what a frame is made of.
struct MixedLayer : DrawLayer {
    std::vector<const Sprite*> small;
    const Sprite* large = nullptr;
    int DrawOrder() const override { return 100; }
    void Draw(DrawList& list, Vec2 screen) override {
        list.Quad({0, 0, screen.x, screen.y}, Color(0.25f, 0.5f, 0.35f));
        for (size_t i = 0; i < small.size(); ++i) {
            const float x = static_cast<float>((i * 37) % 290), y = static_cast<float>((i * 23) % 170);
            list.Quad({x, y, static_cast<float>(small[i]->Width()), static_cast<float>(small[i]->Height())},
                      Color::White(), small[i]);
            if (i % 5 == 2) list.Polygon({{x + 3, y + 2}, {x + 30, y + 9}, {x + 8, y + 26}}, Color(0.1f, 0.1f, 0.9f, 0.5f));
            if (i == 20) list.Quad({40, 30, 600, 150}, Color::White(), large);
        }
        list.PushClip({10, 10, 100, 60});
        list.Circle({60, 40}, 30, Color(1, 0.8f, 0.2f, 0.7f));
        list.PopClip();
    }
};

struct Frames {
    Engine engine;
    std::unique_ptr<Graphics> graphics;
    MixedLayer layer;
    explicit Frames(bool window) {
        GraphicsConfig cfg;
        cfg.headless = !window;
        cfg.width = 320;
        cfg.height = 200;
        cfg.vsync = false;
        cfg.loadAssets = false;
        graphics = std::make_unique<Graphics>(engine, cfg);
        engine.AddSubsystem(graphics.get());
        for (int i = 0; i < 40; ++i) {
            const int w = 6 + (i * 5) % 30, h = 5 + (i * 7) % 28;
            layer.small.push_back(&graphics->Sprites().Add("p" + std::to_string(i), w, h, Picture(w, h, i)));
        }
        layer.large = &graphics->Sprites().Add("large", 600, 150, Picture(600, 150, 99));
        graphics->AddLayer(&layer);
    }
    ~Frames() {
        graphics->RemoveLayer(&layer);
        engine.RemoveSubsystem(graphics.get());
    }
    Bitmap Frame() {
        engine.Step(1.0f / 60);
        return graphics->CaptureFrame();
    }
};

int Differing(const Bitmap& a, const Bitmap& b, float tolerance) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Color p = a.At(x, y), q = b.At(x, y);
            if (std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)}) > tolerance) ++n;
        }
    return n;
}

TEST(TextureAtlasFrame, AWindowFrameDrawsRunsFromTheAtlasInFewCallsWithTheSoftwarePicture) {
    Frames software(false), window(true);
    const Bitmap expected = software.Frame();
    const Bitmap first = window.Frame();
    const Bitmap second = window.Frame();
    ASSERT_EQ(first.width, expected.width);
    EXPECT_EQ(Differing(expected, first, 2.5f / 255), 0);
    EXPECT_EQ(Differing(expected, second, 2.5f / 255), 0);
    // 40 pictures, 8 polygons and the background: one call before the large picture,
    // the large picture, one after it, the clipped circle.
    EXPECT_LE(window.graphics->LastDrawCalls(), 5);
    EXPECT_GE(software.graphics->LastDrawCalls(), 45);

    // New pixels in a picture are uploaded again into its place.
    for (Frames* f : {&software, &window}) {
        const Sprite* s = f->layer.small[3];
        f->graphics->Sprites().Add("p3", s->Width(), s->Height(), Picture(s->Width(), s->Height(), 77));
    }
    const Bitmap changed = software.Frame();
    EXPECT_GT(Differing(expected, changed, 2.5f / 255), 0);
    EXPECT_EQ(Differing(changed, window.Frame(), 2.5f / 255), 0);
}

// Pages of 256 pixels hold 30 pictures of 40 x 40 (with their gutters) each.
struct AtlasPages : testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::unique_ptr<Sprite>> sprites;
    ~AtlasPages() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    const Sprite* Make(int w, int h) {
        sprites.push_back(std::make_unique<Sprite>("s", w, h, Picture(w, h, static_cast<int>(sprites.size()))));
        return sprites.back().get();
    }
};

TEST_F(AtlasPages, PicturesNeverOverlapAndFullPagesAreEmptiedOnlyWhenNoLongerDrawn) {
    TextureAtlas atlas(renderer, 256);
    ASSERT_TRUE(atlas.Enabled());
    EXPECT_EQ(atlas.Place(Make(65, 10), 1), nullptr);  // larger than a quarter page: a texture of its own
    std::vector<std::pair<const Sprite*, TextureAtlas::Slot>> placed;
    int refused = 0;
    for (int i = 0; i < 150; ++i) {
        const Sprite* s = Make(40, 40);
        if (const auto* slot = atlas.Place(s, 1)) placed.emplace_back(s, *slot);
        else ++refused;
    }
    // Every page is drawn from in this frame: none is emptied, the rest is refused.
    EXPECT_EQ(atlas.PageCount(), TextureAtlas::MaxPages);
    EXPECT_EQ(atlas.PagesEmptied(), 0u);
    EXPECT_EQ(placed.size(), 120u);
    EXPECT_EQ(refused, 30);
    for (size_t i = 0; i < placed.size(); ++i) {
        const SDL_Rect a = placed[i].second.rect;
        const SDL_Rect grown{a.x - 1, a.y - 1, a.w + 2, a.h + 2};
        EXPECT_TRUE(grown.x >= 0 && grown.y >= TextureAtlas::WhiteSide && grown.x + grown.w <= 256 && grown.y + grown.h <= 256);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const SDL_Rect b = placed[j].second.rect;
            if (placed[i].second.page == placed[j].second.page) {
                EXPECT_FALSE(SDL_HasIntersection(&grown, &b));
            }
        }
    }
    // The next frame draws pages 1-3 and new pictures: page 0, unused now, is emptied.
    for (const auto& [s, slot] : placed) {
        if (slot.page != 0) {
            ASSERT_NE(atlas.Place(s, 2), nullptr);
        }
    }
    const auto* fresh = atlas.Place(Make(40, 40), 2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->page, 0);
    EXPECT_EQ(atlas.PagesEmptied(), 1u);
    // A picture of the emptied page comes back uploaded again; one still held does not.
    const uint64_t uploads = atlas.Uploads();
    ASSERT_NE(atlas.Place(placed.back().first, 3), nullptr);
    EXPECT_EQ(atlas.Uploads(), uploads);
    ASSERT_NE(atlas.Place(placed.front().first, 3), nullptr);
    EXPECT_EQ(atlas.Uploads(), uploads + 1);
}

TEST_F(AtlasPages, AForgottenPicturesRoomGoesToTheNextPictureOfItsSizeBeforeAnyPageIsEmptied) {
    TextureAtlas atlas(renderer, 256);
    std::vector<std::pair<const Sprite*, TextureAtlas::Slot>> placed;
    for (int i = 0; i < 120; ++i) {
        const Sprite* s = Make(40, 40);
        placed.emplace_back(s, *atlas.Place(s, 1));
    }
    // In the middle of a shelf and at the end of one.
    for (size_t i : {size_t{7}, size_t{35}}) {
        atlas.Forget(placed[i].first);
        const auto* again = atlas.Place(Make(38, 40), 2);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->page, placed[i].second.page);
        EXPECT_EQ(again->rect.x, placed[i].second.rect.x);
        EXPECT_EQ(again->rect.y, placed[i].second.rect.y);
    }
    EXPECT_EQ(atlas.PagesEmptied(), 0u);
    // A picture of another height class does not take the gaps left (2 pixels wide).
    atlas.Forget(placed[50].first);
    EXPECT_NE(atlas.Place(Make(40, 32), 2), nullptr);
    EXPECT_EQ(atlas.PagesEmptied(), 1u);
}

TEST_F(AtlasPages, ChangedPixelsStayInPlaceUnlessTheSizeChangesAndSmallRenderersGetNoAtlas) {
    TextureAtlas atlas(renderer, 256);
    auto* s = const_cast<Sprite*>(Make(20, 20));
    const TextureAtlas::Slot before = *atlas.Place(s, 1);
    s->SetPixels(20, 20, Picture(20, 20, 5));
    const TextureAtlas::Slot same = *atlas.Place(s, 1);
    EXPECT_TRUE(same.page == before.page && SDL_RectEquals(&same.rect, &before.rect));
    EXPECT_EQ(atlas.Uploads(), 2u);
    s->SetPixels(30, 12, Picture(30, 12, 5));
    const TextureAtlas::Slot moved = *atlas.Place(s, 1);
    EXPECT_EQ(moved.rect.w, 30);
    EXPECT_EQ(moved.rect.h, 12);
    EXPECT_FALSE(SDL_HasIntersection(&moved.rect, &before.rect));
    // Pages below 256 pixels would hold too little to batch.
    EXPECT_FALSE(TextureAtlas(renderer, 128).Enabled());
    EXPECT_EQ(TextureAtlas(renderer, 128).Place(s, 1), nullptr);
}

}  // namespace

namespace {

// A ground of opaque tiles, a translucent shadow in the same run and a picture over
// it: software frames copy the tiles from a picture of them once they come again
// unchanged, and must show the pixels the triangles show.
struct GroundLayer : sf::DrawLayer {
    float shift = 0;
    int DrawOrder() const override { return 100; }
    void Draw(sf::DrawList& list, sf::Vec2 screen) override {
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 8; ++j) {
                const float x = static_cast<float>(i) * 28 + shift, y = static_cast<float>(j) * 26;
                const sf::Color c = (i + j) % 2 ? sf::Color(0.8f, 0.7f, 0.4f) : sf::Color(0.3f, 0.6f, 0.9f);
                list.Polygon({{x, y + 3}, {x + 29.5f, y}, {x + 27, y + 26.7f}, {x + 1, y + 27}}, c);
            }
        list.Polygon({{100, 80}, {180, 70}, {170, 150}, {90, 140}}, sf::Color(0, 0, 0, 0.3f));
        list.Circle({250, 60}, 40, sf::Color(0.9f, 0.2f, 0.2f));
        list.Line({0, 190}, {screen.x, 180}, 3, sf::Color::White());
    }
};

struct StillFrames : sftest::RenderFixture {
    GroundLayer layer;
    StillFrames() : RenderFixture(320, 200) { graphics->AddLayer(&layer); }
    ~StillFrames() override { graphics->RemoveLayer(&layer); }
    sf::Bitmap Painted() {
        engine.Step(1.0f / 60);
        graphics->RenderFrame();
        return graphics->CaptureFrame();
    }
};

TEST_F(StillFrames, AnUnchangedGroundIsCopiedFromItsPictureWithThePixelsOfItsTriangles) {
    const sf::Bitmap first = Painted();
    EXPECT_EQ(graphics->LastStillCopies(), 0);
    const sf::Bitmap made = Painted();
    EXPECT_EQ(graphics->LastStillCopies(), 1);
    const sf::Bitmap copied = Painted();
    EXPECT_EQ(graphics->LastStillCopies(), 1);
    EXPECT_EQ(Differing(first, made, 0.5f / 255), 0);
    EXPECT_EQ(Differing(first, copied, 0.5f / 255), 0);
    // A ground that moves is drawn as it is, then kept again once it rests.
    layer.shift = 5;
    const sf::Bitmap moved = Painted();
    EXPECT_EQ(graphics->LastStillCopies(), 0);
    EXPECT_GT(Differing(first, moved, 0.5f / 255), 1000);
    EXPECT_EQ(Differing(moved, Painted(), 0.5f / 255), 0);
    EXPECT_EQ(Differing(moved, Painted(), 0.5f / 255), 0);
    EXPECT_EQ(graphics->LastStillCopies(), 1);
}

}  // namespace
