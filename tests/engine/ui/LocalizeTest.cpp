/*
 * Checks how labels follow the current language: their words, their arguments, their font, and the
 * size at which a long translation is drawn. A localising component holds a term and its
 * arguments, and writes the finished string into the text beside it whenever the term or the
 * language changes. Most tests use the small term table of the shared fixture; the font test
 * brings its own, in which the languages name different fonts.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

TEST_F(UiFixture, SwitchingTheLanguageRelocalisesAVisibleTextAtOnce) {
    Text& label = CreateText(Root(), "Label", "", {0, 0}, {400, 60});
    auto& loc = label.gameObject().AddComponent<Localize>();
    ASSERT_TRUE(loc.SetTerm("Hello"));
    EXPECT_EQ(label.text, "Hello");
    localization.SetLanguage("Russian");
    EXPECT_EQ(label.text, "Привет");  // within the call, no frame needed
    localization.SetLanguage("zh-CN");
    EXPECT_EQ(label.text, "你好");
    Frames();
    // The drawn frame carries the new text.
    bool drawn = false;
    for (const DrawItem& item : graphics->LastDrawList().items) drawn |= item.text == "你好";
    EXPECT_TRUE(drawn);
}

TEST_F(UiFixture, MissingTermsAndHiddenTexts) {
    Text& label = CreateText(Root(), "Label", "as set", {0, 0}, {400, 60});
    auto& loc = label.gameObject().AddComponent<Localize>();
    // A failed call returns false and changes neither the text nor the stored term.
    EXPECT_FALSE(loc.SetTerm("No such term"));
    EXPECT_EQ(label.text, "as set");
    EXPECT_EQ(loc.Term(), "");
    ASSERT_TRUE(loc.SetTerm("Score", {"42"}));
    EXPECT_EQ(label.text, "Score: 42");
    // The earlier term and its argument survive this failure, which is why the label can still
    // turn into "Счёт: 42" below.
    EXPECT_FALSE(loc.SetTerm("score"));  // keys are case-sensitive
    EXPECT_EQ(label.text, "Score: 42");

    // A hidden text catches up when it shows again.
    label.gameObject().SetActive(false);
    // A language can be given by code or by name; the name is what is reported back at the end.
    localization.SetLanguage("ru");
    EXPECT_EQ(label.text, "Score: 42");
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text, "Счёт: 42");
    // An unknown language is refused and the current one stays.
    EXPECT_FALSE(localization.SetLanguage("Klingon"));
    EXPECT_EQ(localization.CurrentLanguage(), "Russian");
}

// Arguments that are terms or made anew are resolved at each apply: "Score: Hello" in
// Russian is "Счёт: Привет", and a number follows the language's decimal separator.
TEST_F(UiFixture, TermAndLiveArgumentsFollowALanguageChange) {
    Text& label = CreateText(Root(), "Label", "", {0, 0}, {400, 60});
    auto& loc = label.gameObject().AddComponent<Localize>();
    ASSERT_TRUE(loc.SetTerm("Score", {TermArg::Term("Hello")}));
    EXPECT_EQ(label.text, "Score: Hello");
    localization.SetLanguage("ru");
    EXPECT_EQ(label.text, "Счёт: Привет");

    Localization* l10n = &localization;
    // The function runs again at each apply, so the same argument gives "1,5" in Russian and "1.5"
    // in English. A string built here once would keep the comma.
    ASSERT_TRUE(loc.SetTerm("Score", {TermArg::Live([l10n] { return std::string("1") + l10n->DecimalSeparator() + "5"; })}));
    EXPECT_EQ(label.text, "Счёт: 1,5");
    localization.SetLanguage("en");
    EXPECT_EQ(label.text, "Score: 1.5");

    // A term argument the table lacks shows its key rather than nothing.
    ASSERT_TRUE(loc.SetTerm("Score", {TermArg::Term("No such term")}));
    EXPECT_EQ(label.text, "Score: No such term");
}

TEST_F(UiFixture, BestFitShrinksALongTextIntoItsBox) {
    Text& label = CreateText(Root(), "Label", "Short", {0, 0}, {200, 40}, 30);
    // Without wrapping the text stays on one line, so the box's width of 200 is what forces the
    // size down.
    label.wrap = false;
    label.bestFit = true;
    // Steps a frame and returns the size the label was really drawn at, found by its text in the
    // draw list. The -1 for a label that wasn't drawn fails the first comparison below.
    auto drawnSize = [&] {
        Frames();
        for (const DrawItem& item : graphics->LastDrawList().items)
            if (item.kind == DrawItem::Kind::Text && item.text == label.text) return item.style.size;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(drawnSize(), 30);  // fits: drawn as set
    label.text = "Следующий язык, пожалуйста";
    const float shrunk = drawnSize();
    EXPECT_LT(shrunk, 30);
    EXPECT_GE(shrunk, label.minFontSize);
    TextStyle s = label.Style(1);
    s.size = shrunk;
    // Measured at the drawn size, the line must fit the box, with half a pixel of tolerance.
    EXPECT_LE(graphics->MeasureText(label.text, s).x, 200.5f);
    // Two units larger must overflow, which limits how far the shrinking may overshoot.
    s.size = shrunk + 2;
    EXPECT_GT(graphics->MeasureText(label.text, s).x, 200);  // not smaller than it must be
}

TEST_F(UiFixture, DefaultFontDrawsLatinCyrillicAndChinese) {
    const Font* font = graphics->Fonts().Default();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->Covers("Sky Fang Clash Привет 获得奖励！"));
}

}  // namespace

namespace {

using namespace sf;

// Replaces the shared terms with a table whose Font row names "Default" for English and "Chinese"
// for Chinese. The screen size is spelled out because the terms are the third constructor
// argument.
struct FontTermFixture : sftest::UiFixture {
    FontTermFixture()
        : UiFixture(1280, 720,
                    TermTable::Parse("Key,English [en],Chinese (Simplified) [zh-CN]\n"
                                     "Font,Default,Chinese\n"
                                     "Hello,Hello,你好\n",
                                     "font terms")) {}
};

TEST_F(FontTermFixture, TheFontTermPicksTheFontOfTheLanguage) {
    // Loads the default font's own file under a second name. The test compares which font object
    // is chosen, not how it looks, so no other font file is needed.
    const Font& chinese = graphics->Fonts().Load("Chinese", graphics->Fonts().Default()->File());
    Text& label = CreateText(Root(), "Label", "", {0, 0}, {300, 50});
    Text& fixed = CreateText(Root(), "Fixed", "abc", {0, -60}, {300, 50});
    // A font set on the text itself takes precedence over the Font term in either language.
    fixed.font = "Default";
    localization.SetLanguage("en");
    EXPECT_EQ(label.ResolveFont(), graphics->Fonts().Find("Default"));
    localization.SetLanguage("zh-CN");
    EXPECT_EQ(label.ResolveFont(), &chinese);
    EXPECT_EQ(fixed.ResolveFont(), graphics->Fonts().Find("Default"));  // its own font wins
}

}  // namespace
