// Fitting the 1280 x 720 reference into any screen, clear of a bottom overlay: the whole
// reference shows, only the band the layout keeps free at the bottom of its area may lie
// under the overlay, and it is as large as those two rules allow.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"

namespace {

using namespace sf;

constexpr float Band = 58;
float Banner(Vec2 screen) { return std::clamp(screen.y * 0.08f, 40.0f, 90.0f); }
float Huge(Vec2 screen) { return screen.y; }

struct Screen {
    int w, h;
};
constexpr Screen Screens[] = {{1280, 720}, {800, 600}, {640, 480}, {320, 240}, {1920, 800},
                              {640, 360},  {320, 180}, {2560, 1440}, {600, 1000}, {1280, 200}};

TEST(ReferenceFit, TheReferenceShowsWholeAndOnlyItsFreeBandMeetsTheOverlay) {
    Engine engine;
    GraphicsConfig cfg;
    cfg.keepReferenceVisible = true;
    cfg.referenceFreeBottom = Band;
    cfg.loadAssets = false;
    Graphics g(engine, cfg);
    g.SetBottomOverlay(&Banner);
    for (const Screen s : Screens) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        g.SetScreenSize(s.w, s.h);
        const Vec2 screen = g.ScreenSize();
        const float overlay = g.BottomOverlay();
        EXPECT_FLOAT_EQ(overlay, Banner(screen));
        const ReferenceFit fit = g.FitReference();
        const Rect frame = fit.Frame();
        // Inside the area, the area inside the screen (with the full width).
        EXPECT_GE(frame.x, -0.01f);
        EXPECT_GE(frame.y, -0.01f);
        EXPECT_LE(frame.x + frame.w, screen.x + 0.01f);
        EXPECT_LE(frame.y + frame.h, fit.area.y + fit.area.h + 0.01f);
        EXPECT_EQ(fit.area.w, screen.x);
        EXPECT_LE(fit.area.y + fit.area.h, screen.y);
        // Controls held to the area's bottom edge keep to the band's top: above the overlay.
        EXPECT_LE(fit.area.y + fit.area.h - Band * fit.scale, screen.y - overlay + 0.01f);
        // And no smaller than needed: the reference fills the area's width or height.
        const bool tight = std::abs(frame.w - fit.area.w) < 0.05f || std::abs(frame.h - fit.area.h) < 0.05f;
        EXPECT_TRUE(tight) << "scale " << fit.scale;
    }
}

TEST(ReferenceFit, AnOverlayTheBandHoldsMovesNothingAndNoOverlayLeavesTheWholeScreen) {
    Engine engine;
    GraphicsConfig cfg;
    cfg.keepReferenceVisible = true;
    cfg.referenceFreeBottom = Band;
    cfg.loadAssets = false;
    Graphics g(engine, cfg);
    struct Case {
        Screen screen;
        Graphics::OverlayHeight overlay;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, &Banner, 1},      // the banner is 57.6 px: inside the band
        {{1920, 1080}, &Banner, 1.5f},  // 86.4 px, the band 87 px
        {{800, 600}, nullptr, 0.625f},  // no banner: the plain fit
        {{320, 180}, nullptr, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.w << "x" << c.screen.h);
        g.SetBottomOverlay(c.overlay);
        g.SetScreenSize(c.screen.w, c.screen.h);
        const ReferenceFit fit = g.FitReference();
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.area.h, static_cast<float>(c.screen.h));
    }
    // An overlay over the whole screen is held to half of it, so the layout keeps a place.
    g.SetBottomOverlay(&Huge);
    g.SetScreenSize(800, 600);
    const ReferenceFit fit = g.FitReference();
    EXPECT_GT(fit.scale, 0.2f);
    EXPECT_GE(fit.area.h, 300.0f);
}

}  // namespace
