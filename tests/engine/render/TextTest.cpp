/*
 * Checks drawn and measured text by rendering it headlessly and comparing pixels, and checks how
 * start-up fails when fonts or images are bad. Most drawing tests put a string into a shared
 * layer, step one frame and reduce the bitmap to lit positions or colour counts, so they need no
 * stored reference pictures. Wrapping is tested without drawing, through measured sizes and
 * laid-out lines. The asset tests build throwaway directories and look for the culprit's name in
 * the error. The last part follows ten labels frame by frame while their size changes.
 */
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "app/App.hpp"
#include "app/Options.hpp"
#include "engine/core/AssetReader.hpp"
#include "engine/i18n/TermTable.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/Utf8.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;
using sftest::CountNear;
using sftest::RenderFixture;

struct TextLayer : DrawLayer {
    Rect box;
    std::string text;
    TextStyle style;
    int DrawOrder() const override { return 100; }
    void Draw(DrawList& list, Vec2) override { list.Text(box, text, style); }
};

// The graphics object holds a pointer to the layer, so the destructor takes it out before the
// layer member is destroyed.
struct TextTest : RenderFixture {
    TextLayer layer;
    TextTest() : RenderFixture(400, 120) { graphics->AddLayer(&layer); }
    ~TextTest() override { graphics->RemoveLayer(&layer); }
    // Overwrites the box, text, size and alignment, but leaves colour, outline and bold as they
    // were. A test that sets one of those keeps it for its later calls until it sets it back.
    Bitmap Draw(std::string text, float size = 40, TextAlign align = TextAlign::UpperLeft) {
        layer.box = {0, 0, 400, 120};
        layer.text = std::move(text);
        layer.style.size = size;
        layer.style.align = align;
        return Frame();
    }
};

// Lit pixels as a set of positions, to compare two renderings.
std::vector<int> Lit(const Bitmap& b) {
    // Positions are y * width + x in row order, so two equal pictures give equal vectors: in a
    // frame 400 wide, (3, 2) becomes 803. Testing red alone counts white fill and also a pure red
    // outline.
    std::vector<int> out;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y).r > 0.5f) out.push_back(y * b.width + x);
    return out;
}

TEST_F(TextTest, DefaultFontCoversChineseCyrillicAndLatin) {
    const Font* f = graphics->Fonts().Default();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Covers("获得奖励！"));
    EXPECT_TRUE(f->Covers("Получить награду"));
    EXPECT_TRUE(f->Covers("Sky Fang Clash"));
    EXPECT_FALSE(f->HasGlyph(0xE000));  // a private-use code point: the missing-glyph box
}

TEST_F(TextTest, ChineseGlyphsAreDrawnNotMissingGlyphBoxes) {
    // Five characters of a real script give five different pictures; five missing
    // glyphs give the same box five times.
    const std::string chars[] = {"获", "得", "奖", "励", "！"};
    // This is the reference for a missing glyph. If it drew nothing, every visible character would
    // differ from it and the comparison below would prove nothing, hence the assertion.
    const auto box = Lit(Draw("\xEE\x80\x80"));  // U+E000
    ASSERT_FALSE(box.empty());
    std::vector<std::vector<int>> seen;
    for (const auto& c : chars) {
        auto lit = Lit(Draw(c));
        EXPECT_FALSE(lit.empty()) << c;
        EXPECT_NE(lit, box) << c;
        for (const auto& other : seen) EXPECT_NE(lit, other) << c;
        seen.push_back(std::move(lit));
    }
    // Five characters must light over three times what the first one does, which fails if they
    // were drawn on top of each other or cut off.
    EXPECT_GT(Lit(Draw("获得奖励！")).size(), seen[0].size() * 3);
}

TEST_F(TextTest, WrapBreaksWordsAndChineseWithinTheWidth) {
    TextStyle style;
    style.size = 20;
    const Vec2 one = graphics->MeasureText("Hello", style);
    EXPECT_GT(one.x, 0);
    // Three ways to break: at spaces, between Chinese characters with no spaces, and inside one
    // word that is wider than the limit.
    const struct { const char* text; float wrap; } cases[] = {
        {"the quick brown fox jumps over the lazy dragon", 120},
        {"获得奖励获得奖励获得奖励获得奖励", 90},
        {"Supercalifragilisticexpialidocious", 60},
    };
    for (const auto& c : cases) {
        const Vec2 wrapped = graphics->MeasureText(c.text, style, c.wrap);
        EXPECT_LE(wrapped.x, c.wrap) << c.text;
        EXPECT_GE(wrapped.y, one.y * 2) << c.text;
    }
    // Without a wrap width, explicit newlines still make three lines; one pixel is allowed for
    // rounding.
    EXPECT_NEAR(graphics->MeasureText("a\nb\nc", style).y, one.y * 3, 1);
}

// The shipped Chinese texts wrapped at many widths: no line starts with closing
// punctuation or ends with an opening one (the Unicode line breaking rules).
TEST_F(TextTest, ChineseLinesNeverStartWithClosingPunctuation) {
    const char* env = std::getenv("SKYFANG_ASSETS");
    // An empty variable counts as unset, so the source tree's assets are used then too.
    const std::string root = env && *env ? env : SKYFANG_SOURCE_ASSETS;
    const auto table = TermTable::LoadFile(std::filesystem::path(root) / "Localization" / "Terms.csv");
    const int zh = table.LanguageIndex("zh-CN");
    const std::u32string noStart = U"，。、！？：；）》」』”…", noEnd = U"（《「『“";
    TextStyle style;
    style.size = 22;
    int wrapped = 0;
    for (const std::string& key : table.Keys()) {
        const std::string& text = *table.Find(key, zh);
        for (float width = 90; width <= 420; width += 30) {  // narrower, one piece alone overflows
            const TextLayout layout = LayoutText(*graphics->Fonts().Default(), text, style, width);
            // A text that fits on one line has no break to judge.
            if (layout.lines.size() < 2) continue;
            ++wrapped;
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                // The punctuation is compared as whole code points, since these marks take several
                // bytes in UTF-8. An empty line has no first or last character to read and is
                // skipped.
                const auto cps = DecodeUtf8(layout.lines[i].text);
                if (cps.empty()) continue;
                // Only the two sides of a break matter: the first line may start with anything,
                // and the last may end with anything.
                if (i > 0) {
                    EXPECT_EQ(noStart.find(cps.front()), std::u32string::npos) << key << " @" << width << ": " << layout.lines[i].text;
                }
                if (i + 1 < layout.lines.size()) {
                    EXPECT_EQ(noEnd.find(cps.back()), std::u32string::npos) << key << " @" << width << ": " << layout.lines[i].text;
                }
            }
        }
    }
    // Guards against passing because hardly any text wrapped.
    EXPECT_GT(wrapped, 100) << "too few wrapped texts to tell";
    const TextLayout tight = LayoutText(*graphics->Fonts().Default(), "你好，世界。", style, 50);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with the comma.
    for (const auto& line : tight.lines) EXPECT_NE(line.text.rfind("，", 0), 0u) << line.text;
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsBox) {
    const Bitmap left = Draw("Hi", 30, TextAlign::MiddleLeft);
    const Bitmap right = Draw("Hi", 30, TextAlign::LowerRight);
    const Color w = Color::White();
    // The box is the whole 400 x 120 frame, so middle left falls in rows 40 to 80 and lower right
    // in the last 40 rows.
    EXPECT_GT(CountNear(left, w, 0, 40, 60, 80), 10);
    EXPECT_EQ(CountNear(left, w, 200, 0, 400, 120), 0);
    EXPECT_GT(CountNear(right, w, 340, 80, 400, 120), 10);
    EXPECT_EQ(CountNear(right, w, 0, 0, 300, 120), 0);
}

TEST_F(TextTest, OutlineDrawsAroundTheGlyphs) {
    layer.style.color = Color(1, 1, 1);
    layer.style.outline = Color(1, 0, 0);
    const Bitmap f = Draw("O", 48);
    // Both colours must survive: red shows the outline reaches past the fill, white shows it does
    // not cover the fill.
    EXPECT_GT(CountNear(f, Color(1, 0, 0), 0, 0, 400, 120), 30);
    EXPECT_GT(CountNear(f, Color::White(), 0, 0, 400, 120), 30);
}

TEST_F(TextTest, ManySizesKeepFacesBoundedAndEvictedFacesReopenTheSame) {
    layer.style.outline = Color(1, 0, 0);
    const std::vector<int> first = Lit(Draw("Fang 42", 40));
    const Font& font = *graphics->Fonts().Default();
    // Every size, bold and outlined: far more faces than the font keeps open.
    for (int px = 6; px < 200; px += 1) {
        layer.style.bold = px % 2 == 0;
        Draw("Fang " + std::to_string(px), static_cast<float>(px));
        EXPECT_LE(font.OpenFaces(), Font::MaxFaces);
    }
    // Draw leaves bold alone, so the weight of the first picture is set here explicitly; the
    // outline stays on for both.
    layer.style.bold = false;
    // The first face was closed long ago; opened again it draws the same pixels.
    EXPECT_EQ(Lit(Draw("Fang 42", 40)), first);
}

TEST(QuantisedTextSize, FewSizesEachNearTheWantedOne) {
    std::set<float> sizes;
    for (float px = 1; px <= 400; px += 0.25f) {
        const float q = QuantisedTextSize(px);
        sizes.insert(q);
        // The error is relative: a wanted 100 may become 92 to 108, while small sizes get more
        // room because a step of one pixel is a large share of them.
        EXPECT_NEAR(q / px, 1.0f, px < 16 ? 0.5f : 0.08f) << px;
    }
    EXPECT_LT(sizes.size(), 50u);
    EXPECT_EQ(QuantisedTextSize(12), 12);
    EXPECT_EQ(QuantisedTextSize(-3), 1);
    EXPECT_EQ(QuantisedTextSize(1e9f), 512);
    // NaN fails every ordered comparison, so an ordinary clamp could let it through; it must end
    // up at the smallest size.
    EXPECT_EQ(QuantisedTextSize(std::nanf("")), 1);
}

TEST_F(TextTest, MalformedUtf8DoesNotCrash) {
    // A two-byte lead followed by a space, two bytes that never occur in UTF-8, and a three-byte
    // character cut off at the end of the string.
    Draw("ok \xC3 \xFF\xFE end \xE4\xBD");
    EXPECT_GT(graphics->MeasureText(std::string("\xF0\x9F", 2), TextStyle{}).x, 0);
}

// Missing or unreadable fonts and images stop start-up and name the file.
struct BadAssetCase {
    const char* what;
    std::string fontsJson;          // empty: no manifest
    // An empty file name means no image is written for the case.
    std::string spriteFile, spriteBytes;
    std::string named;              // expected in the message
};

TEST(GraphicsAssets, MissingOrBrokenFontOrImageFailsNamingTheFile) {
    const BadAssetCase cases[] = {
        {"missing font", R"({"Default": {"File": "NoSuchFont.ttf"}})", "", "", "NoSuchFont.ttf"},
        {"unreadable font", R"({"Default": {"File": "Broken.ttf"}})", "", "", "Broken.ttf"},
        {"no Default", R"({"Title": {"File": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}})", "", "", "Default"},
        {"broken image", "", "Dragon.png", "not a png", "Dragon.png"},
    };
    for (const auto& c : cases) {
        sftest::TempDir dir;
        std::filesystem::create_directories(dir / "Fonts");
        std::filesystem::create_directories(dir / "Sprites");
        std::ofstream(dir / "Fonts" / "Broken.ttf") << "garbage";
        // The stream is a temporary that closes at the end of the statement, so the contents are
        // on disk before the graphics object reads them.
        if (!c.fontsJson.empty()) std::ofstream(dir / "Fonts" / "Fonts.json") << c.fontsJson;
        if (!c.spriteFile.empty()) std::ofstream(dir / "Sprites" / c.spriteFile) << c.spriteBytes;
        Engine engine;
        GraphicsConfig cfg;
        cfg.assetsDir = dir.Path();
        try {
            Graphics g(engine, cfg);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
        // The constructor threw, so no object exists; a pointer left registered in the engine
        // would dangle.
        EXPECT_EQ(engine.Get<Graphics>(), nullptr);
    }
}

TEST(GraphicsAssets, AppExitsTwoAtStartUpOnAMissingFont) {
    sftest::TempDir assets, data;
    std::filesystem::create_directories(assets / "Fonts");
    std::ofstream(assets / "Fonts" / "Fonts.json") << R"({"Default": {"File": "Gone.ttf"}})";
    const char* old = std::getenv("SKYFANG_ASSETS");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("SKYFANG_ASSETS", assets.Path().c_str(), 1);
    skyfang::Options o;
    o.headless = true;
    o.dataDir = data.Path();
    o.frames = 1;
    testing::internal::CaptureStderr();
    const int status = skyfang::Run(o);
    const std::string err = testing::internal::GetCapturedStderr();
    // Put back before the checks, so later tests in this process see the environment they started
    // with, including a variable that was not set at all.
    if (old) setenv("SKYFANG_ASSETS", saved.c_str(), 1);
    else unsetenv("SKYFANG_ASSETS");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("Gone.ttf"), std::string::npos) << err;
}

}  // namespace

namespace {

// Ten outlined labels in a column of boxes 12 px high, all at one size.
struct LabelsLayer : sf::DrawLayer {
    float size = 10;
    int DrawOrder() const override { return 100; }
    void Draw(sf::DrawList& list, sf::Vec2) override {
        sf::TextStyle style;
        style.size = size;
        style.align = sf::TextAlign::UpperLeft;
        style.outline = sf::Color::Black();
        for (int i = 0; i < 10; ++i)
            list.Text({0, static_cast<float>(i) * 12, 200, 12}, "Label " + std::to_string(i), style);
    }
};

// Ten boxes of 12 rows fill the 120 rows exactly, so a difference in rows 12i to 12i + 11 belongs
// to label i.
struct LabelsTest : sftest::RenderFixture {
    LabelsLayer layer;
    LabelsTest() : RenderFixture(200, 120) { graphics->AddLayer(&layer); }
    ~LabelsTest() override { graphics->RemoveLayer(&layer); }
    // Pixels of box i that differ between a and b.
    static int BoxDiff(const sf::Bitmap& a, const sf::Bitmap& b, int i) {
        int n = 0;
        for (int y = i * 12; y < i * 12 + 12; ++y)
            for (int x = 0; x < a.width; ++x)
                if (!sftest::Near(a.At(x, y), b.At(x, y), 0.05f)) ++n;
        return n;
    }
};

// Counts frames after the size change: the first renders label 0 and the second label 1. Seven
// more reach label 8, and the tenth, kept as the settled picture, renders label 9. Adding or
// dropping a frame here shifts the thresholds in the loop below.
TEST_F(LabelsTest, LabelsMovingToANewSizeTogetherAreRenderedOneAFrameWithTheOldSizeStandingIn) {
    // All ten are rendered at once the first time: nothing could stand in.
    const sf::Bitmap first = Frame();
    layer.size = 11;
    const sf::Bitmap moved = Frame();
    const sf::Bitmap second = Frame();
    for (int i = 0; i < 7; ++i) (void)Frame();
    const sf::Bitmap settled = Frame();
    // One more frame changes nothing in the last box, so the settled picture really is final.
    EXPECT_EQ(BoxDiff(settled, Frame(), 9), 0);
    EXPECT_GT(BoxDiff(first, settled, 9), 0);
    for (int i = 0; i < 10; ++i) {
        // Every label shows from the first frame at its new size, white on black.
        int lit = 0;
        for (int y = i * 12; y < i * 12 + 12; ++y)
            for (int x = 0; x < moved.width; ++x) lit += moved.At(x, y).r > 0.5f;
        EXPECT_GT(lit, 10) << i;
        // One is rendered a frame; the others show their old lines, scaled.
        EXPECT_EQ(BoxDiff(moved, settled, i) > 0, i >= 1) << i;
        // By the second frame labels 0 and 1 match the settled picture and 2 to 9 still differ,
        // which also fixes the order as top to bottom.
        EXPECT_EQ(BoxDiff(second, settled, i) > 0, i >= 2) << i;
    }
}

}  // namespace
