/*
 * Draws UI images and text on a canvas and checks them by counting pixels of a colour in known
 * screen rectangles. Each test creates elements under Root(), calls Frame() for a bitmap, changes
 * one property and draws again, so successive frames differ by that property alone. Positions are
 * canvas units from the screen centre with y up, while bitmap rows run downwards; at 1280 x 720
 * the centre is pixel (640, 360). The scaling test builds its own fixture per screen size and
 * checks computed rectangles instead of pixels.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace sf;
using sftest::CountColor;
using sftest::UiFixture;

const Color Red{1, 0, 0};

// One row of the fill table. The origin is a plain number whose meaning depends on the method
// beside it, so the two have to be chosen together.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Rect region;   // screen pixels that must be covered (x, y, w, h)
};

// A 200 x 100 image centred on the screen covers x 540..740, y 310..410.
TEST_F(UiFixture, FilledImageCoversItsFillAmount) {
    // Regions follow from the amount: 0.3 of 200 is 60 columns, 540 to 600 from the left or 680 to
    // 740 from the right; 0.25 of 100 is 25 rows, 385 to 410 from the bottom. Going clockwise from
    // the bottom, half a turn sweeps the left half.
    const FillCase cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, Image::Origin::Left, 0.3f, {540, 310, 60, 100}},
        {"horizontal from the right", Image::FillMethod::Horizontal, Image::Origin::Right, 0.3f, {680, 310, 60, 100}},
        {"vertical from the bottom", Image::FillMethod::Vertical, Image::Origin::Bottom, 0.25f, {540, 385, 200, 25}},
        {"vertical from the top", Image::FillMethod::Vertical, Image::Origin::Top, 0.25f, {540, 310, 200, 25}},
        // From the top, clockwise, a quarter is the upper-right quadrant.
        {"radial quarter", Image::FillMethod::Radial360, Image::Origin::RadialTop, 0.25f, {640, 310, 100, 50}},
        {"radial half from the bottom", Image::FillMethod::Radial360, Image::Origin::RadialBottom, 0.5f,
         {540, 310, 100, 100}},
    };
    Image& img = CreateImage(Root(), "Bar", {0, 0}, {200, 100}, Red);
    img.type = Image::Type::Filled;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        const Bitmap f = Frame();
        const int total = CountColor(f, Red, 0, 0, 1280, 720);
        // Checks the area first: 0.3 of 20000 is 6000 pixels, give or take 200.
        EXPECT_NEAR(total, 20000 * c.amount, 20000 * 0.01);
        const int inside = CountColor(f, Red, static_cast<int>(c.region.x), static_cast<int>(c.region.y),
                                      static_cast<int>(c.region.x + c.region.w), static_cast<int>(c.region.y + c.region.h));
        // Then the place: nearly all the coloured pixels must lie in the region, so the right
        // amount on the wrong side fails.
        EXPECT_NEAR(inside, total, total * 0.01 + 2);
    }
    // Not-a-number makes every ordering comparison false and can slip through a clamp, so it is
    // tested next to zero and a negative amount.
    for (float nothing : {0.0f, -1.0f, std::nanf("")}) {
        img.fillAmount = nothing;
        EXPECT_EQ(CountColor(Frame(), Red, 0, 0, 1280, 720), 0);
    }
    img.fillAmount = 7;  // more than full is a full pie
    EXPECT_NEAR(CountColor(Frame(), Red, 0, 0, 1280, 720), 20000, 20);
}

TEST_F(UiFixture, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    // A 30 x 30 picture: a red frame 10 pixels wide around a green middle.
    const Color Green{0, 1, 0};
    Bitmap pic(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) pic.Set(x, y, x >= 10 && x < 20 && y >= 10 && y < 20 ? Green : Red);
    const Sprite& sprite = graphics->Sprites().Add("Frame", pic);
    Image& img = CreateImage(Root(), "Panel", {0, 0}, {200, 100}, Color::White(), &sprite);
    img.type = Image::Type::Sliced;
    img.sliceBorder = {10, 10, 10, 10};
    Bitmap f = Frame();
    // With 10-pixel borders the middle is 180 x 80 = 14400 green pixels, leaving 5600 red. The
    // margin of 520 is one pixel along the whole seam, where the colours may blend.
    EXPECT_NEAR(CountColor(f, Green, 0, 0, 1280, 720), 180 * 80, 180 * 2 + 80 * 2);
    EXPECT_NEAR(CountColor(f, Red, 0, 0, 1280, 720), 20000 - 180 * 80, 180 * 2 + 80 * 2);
    EXPECT_TRUE(sftest::NearColor(f.At(545, 315), Red));    // a corner stays 10 px
    // 15 pixels in from the corner is past the fixed border. Plain stretching would widen the
    // frame to about 67 pixels across and make this point red.
    EXPECT_TRUE(sftest::NearColor(f.At(555, 325), Green));
    // The two borders need 20 pixels and get 10, so they have to shrink to share the box and the
    // middle disappears.
    img.GetComponent<RectTransform>()->sizeDelta = {10, 10};  // smaller than both borders
    f = Frame();
    EXPECT_EQ(CountColor(f, Green, 0, 0, 1280, 720), 0);
    EXPECT_NEAR(CountColor(f, Red, 0, 0, 1280, 720), 100, 12);
}

TEST_F(UiFixture, PreserveAspectFitsThePictureCentred) {
    Bitmap wide(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) wide.Set(x, y, Red);
    const Sprite& sprite = graphics->Sprites().Add("Wide", wide);
    Image& img = CreateImage(Root(), "Icon", {0, 0}, {100, 100}, Color::White(), &sprite);
    // Without the flag the 2:1 picture is stretched over the whole square.
    EXPECT_EQ(CountColor(Frame(), Red, 0, 0, 1280, 720), 100 * 100);
    img.preserveAspect = true;
    const Bitmap f = Frame();
    // The smaller of 100/40 and 100/20 is 2.5, giving 100 x 50. Centred, that leaves 25 empty rows
    // above and below, so the band runs from row 335 to 385.
    EXPECT_EQ(CountColor(f, Red, 0, 0, 1280, 720), 100 * 50);
    EXPECT_EQ(CountColor(f, Red, 590, 335, 690, 385), 100 * 50);  // the middle band
}

TEST_F(UiFixture, HierarchyOrderAlphaAndInactiveObjects) {
    const Color Blue{0, 0, 1};
    Image& back = CreateImage(Root(), "Back", {0, 0}, {100, 100}, Red);
    Image& front = CreateImage(Root(), "Front", {0, 0}, {50, 50}, Blue);
    EXPECT_TRUE(sftest::NearColor(Frame().At(640, 360), Blue));  // later sibling on top
    // Sibling order is drawing order, so moving the small image to the front of the list puts it
    // behind the large one.
    front.transform().SetAsFirstSibling();
    EXPECT_TRUE(sftest::NearColor(Frame().At(640, 360), Red));
    back.gameObject().SetActive(false);
    EXPECT_TRUE(sftest::NearColor(Frame().At(640, 360), Blue));
    // The group sits on the canvas object, above both images, so its alpha reaches the image
    // without touching the image's own colour.
    auto& group = canvas->gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    const Color c = Frame().At(640, 360);  // half blue over the black background
    EXPECT_NEAR(c.b, 0.5f, 0.03f);
    group.alpha = 0;
    EXPECT_NEAR(Frame().At(640, 360).b, 0, 0.01f);
}

TEST(CanvasScaling, ReferenceLayoutFollowsTheScreenSize) {
    struct Case { int w, h; float match, scale; };
    // Width and height ratios against 1280 x 720 are blended by match: 0 takes width alone
    // (640/1280 = 0.5), 1 takes height alone. For 1920 x 720 at 0.5 the ratios 1.5 and 1 give
    // sqrt(1.5) = 1.2247, not the plain average 1.25.
    const Case cases[] = {{1280, 720, 0.5f, 1}, {2560, 1440, 0.5f, 2}, {640, 720, 0, 0.5f}, {640, 720, 1, 1},
                          {1920, 720, 0.5f, 1.2247449f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        // The screen size is fixed when the fixture is built, so each case gets a new one.
        sftest::Fresh<UiFixture> f(c.w, c.h);
        f.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(f.canvas->ScaleFactor(), c.scale, 1e-4);
        // A 100 x 50 box anchored to the upper-right corner, 10 units in from it.
        RectTransform& rt = CreateRect(f.Root(), "Corner", {-10, -10}, {100, 50});
        rt.SetAnchor({1, 1});
        // Pivot and anchor are both the upper-right corner, so the offset of -10, -10 is the gap
        // to the screen edges. At scale 2 on 2560 x 1440 the box ends at x 2540, starts at y 20
        // and measures 200 x 100.
        rt.pivot = {1, 1};
        const Rect r = rt.ScreenRect();
        EXPECT_NEAR(r.x + r.w, c.w - 10 * c.scale, 1e-3);
        EXPECT_NEAR(r.y, 10 * c.scale, 1e-3);
        EXPECT_NEAR(r.w, 100 * c.scale, 1e-3);
        EXPECT_NEAR(r.h, 50 * c.scale, 1e-3);
    }
}

TEST_F(UiFixture, RotatedAndScaledElementsDrawAndHitWhereTheyAre) {
    RectTransform& rt = CreateRect(Root(), "Needle", {200, 0}, {200, 20});
    rt.gameObject().AddComponent<Image>().color = Red;
    rt.transform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: now upright
    // Scale applies along the element's own axes before the turn: the 200 length becomes 100 and
    // then stands upright. On screen that is 20 wide and 100 high around (840, 360).
    rt.transform().localScale = {0.5f, 1, 1};
    const Rect r = rt.ScreenRect();
    EXPECT_NEAR(r.w, 20, 1e-3);
    EXPECT_NEAR(r.h, 100, 1e-3);
    EXPECT_NEAR(r.x + r.w / 2, 840, 1e-3);
    const Bitmap f = Frame();
    EXPECT_TRUE(sftest::NearColor(f.At(840, 320), Red));
    EXPECT_FALSE(sftest::NearColor(f.At(900, 360), Red));
    // Hit testing must agree with the drawing. (840, 400) is inside only because of the turn,
    // while (900, 360) lies in the plain 200 x 20 box but outside the turned one.
    EXPECT_TRUE(rt.ContainsScreenPoint({840, 400}));
    EXPECT_FALSE(rt.ContainsScreenPoint({900, 360}));
}

}  // namespace

namespace {

// The lit pixels' bounding box (x0, y0, x1, y1).
std::array<int, 4> LitBox(const sf::Bitmap& b) {
    // Starts inside out, so an empty picture leaves -1 in the last two places; callers check for
    // that before comparing sizes. The edges are inclusive.
    std::array<int, 4> box{b.width, b.height, -1, -1};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y).r > 0.5f) box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

// A text under a turned element turns with it, about its box's centre (a wheel's labels).
using sftest::UiFixture;

TEST_F(UiFixture, TextTurnsWithItsElement) {
    auto& holder = sf::CreateRect(Root(), "Holder", {0, 0}, {300, 60});
    auto& text = sf::CreateText(holder.transform(), "Label", "WHEEL OF FORTUNE", {0, 0}, {300, 60}, 30, sf::Color::White());
    (void)text;
    const auto flat = LitBox(Frame());
    ASSERT_GE(flat[2], 0);
    EXPECT_GT(flat[2] - flat[0], (flat[3] - flat[1]) * 3) << "unturned: a wide line";
    // Turns the parent and not the text, so the label has to pick up the rotation through the
    // hierarchy.
    holder.transform().SetLocalEulerAngles({0, 0, 90});
    const auto turned = LitBox(Frame());
    ASSERT_GE(turned[2], 0);
    EXPECT_GT(turned[3] - turned[1], (turned[2] - turned[0]) * 3) << "turned a quarter: a tall line";
    // Still centred where the element is (the screen's centre).
    EXPECT_NEAR((turned[0] + turned[2]) / 2.0, 640, 6);
    EXPECT_NEAR((turned[1] + turned[3]) / 2.0, 360, 6);
}

}  // namespace
