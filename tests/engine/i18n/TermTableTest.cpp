/*
 * Follows a translated text from CSV to screen form: TermTable parses the cells, Localization
 * takes a table and picks a language for the system's locale, and FormatTerm puts arguments and
 * plural forms into a term. Languages are addressed by column index, where 0 is also the fallback
 * for empty cells and -1 means no match. Small tables are written inline, except in the last test,
 * which loads the shipped terms. The locale test changes the process environment and must put
 * LC_ALL back for whatever runs after it.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/TermTable.hpp"

namespace {

using namespace sf;

TEST(TermTable, ReadsQuotedCellsBomCrlfAndComments) {
    // The byte order mark must not become part of the header. Inside quotes a comma and a line
    // break belong to the cell, and a doubled quote stands for one.
    const std::string csv =
        "\xEF\xBB\xBFKey,English [en],Russian [ru]\r\n"
        "# a comment line\r\n"
        "\r\n"
        "Plain,  Coins  ,Монеты\r\n"
        "\"With, comma\",\"He said \"\"hi\"\"\",\"Две\nстроки\"\r\n"
        "Untranslated,Only English,\r\n"
        "Short,Just one\r\n";
    const TermTable t = TermTable::Parse(csv, "terms.csv");
    ASSERT_EQ(t.Languages().size(), 2u);
    EXPECT_EQ(t.Languages()[1].name, "Russian");
    EXPECT_EQ(t.Languages()[1].code, "ru");
    // Keys keep file order; the comment and the blank line add none.
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"Plain", "With, comma", "Untranslated", "Short"}));
    // Spaces around an unquoted cell are trimmed. Find returns a pointer, null for an unknown key.
    EXPECT_EQ(*t.Find("Plain", 0), "Coins");
    EXPECT_EQ(*t.Find("With, comma", 0), "He said \"hi\"");
    EXPECT_EQ(*t.Find("With, comma", 1), "Две\nстроки");
    EXPECT_EQ(*t.Find("Untranslated", 1), "Only English");  // empty cells fall back to the first language
    EXPECT_EQ(*t.Find("Short", 1), "Just one");
    // Keys are case-sensitive, whereas languages match by code or name in either case.
    EXPECT_EQ(t.Find("plain", 0), nullptr);
    EXPECT_EQ(t.LanguageIndex("RU"), 1);
    EXPECT_EQ(t.LanguageIndex("russian"), 1);
    EXPECT_EQ(t.LanguageIndex("de"), -1);
}

TEST(TermTable, FaultsNameTheFileAndLine) {
    struct Case { const char* csv; const char* field; const char* reason; };
    const Case cases[] = {
        {"", "line 1", "header"},
        {"Key\nA\n", "line 1", "header"},
        {"Key,English [en]\nA,a\nA,b\n", "line 3", "given twice"},
        {"Key,English [en]\nA,a,extra\n", "line 2", "more cells"},
        {"Key,English [en]\n,a\n", "line 2", "no key"},
        {"Key,English [en]\nA,\"open\n", "line 2", "never closed"},
        {"Key,English [en],English [en]\n", "line 1", "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        try {
            TermTable::Parse(c.csv, "Terms.csv");
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file, "Terms.csv");
            EXPECT_EQ(e.field, c.field);
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
        }
    }
}

TEST(Localization, LanguageComesFromTheLocale) {
    Engine engine;
    // A header without rows is enough, as only the language columns matter here.
    Localization loc(engine, TermTable::Parse("Key,English [en],Russian [ru],Chinese (Simplified) [zh-CN]\n", "t"));
    struct Case { const char* locale; int language; };
    // Encoding and modifier are ignored. zh_TW has no column of its own, so the language part "zh"
    // leads to zh-CN.
    const Case cases[] = {{"ru_RU.UTF-8", 1}, {"zh_CN.UTF-8", 2}, {"zh_TW", 2}, {"zh", 2}, {"en_GB.UTF-8@euro", 0},
                          {"de_DE.UTF-8", -1}, {"C", -1}, {"POSIX", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(loc.LanguageOfLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(engine.Get<Localization>(), &loc);

    // The first language is the system's; LC_ALL wins over LANG.
    const char* oldAll = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the text getenv returned. Afterwards oldAll is only
    // tested for null, which tells an unset variable from an empty one.
    const std::string saved = oldAll ? oldAll : "";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    setenv("LANG", "zh_CN.UTF-8", 1);
    // Built after the variables are set, and on a second engine, because the first already has its
    // Localization.
    Engine other;
    Localization fromSystem(other, TermTable::Parse("Key,English [en],Russian [ru]\n", "t"));
    EXPECT_EQ(fromSystem.CurrentLanguage(), "Russian");
    if (oldAll) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST(Localization, FormatTermFillsIndexedPlaceholders) {
    EXPECT_EQ(FormatTerm("{0}/{1}", {"3", "5"}), "3/5");
    EXPECT_EQ(FormatTerm("x {0} {0}", {"2"}), "x 2 2");
    // Only an index with an argument is replaced: {1} becomes "b", while {2}, {x} and the lone
    // brace stay as written.
    EXPECT_EQ(FormatTerm("{1} {2} {x} {", {"a", "b"}), "b {2} {x} {");
}

TEST(Localization, CountsTakeTheLanguagesPluralForm) {
    struct Case { const char* code; const char* count; const char* out; };
    // Russian takes the first form for counts ending in 1 but not 11, the second for 2 to 4 but
    // not 12 to 14, else the third. So 21 takes the first and 111 the third. Counts are text, and
    // "1.5K" also takes the last form.
    const Case cases[] = {
        {"ru", "1", "+1 монета"},   {"ru", "21", "+21 монета"}, {"ru", "3", "+3 монеты"},  {"ru", "24", "+24 монеты"},
        {"ru", "5", "+5 монет"},    {"ru", "11", "+11 монет"},  {"ru", "12", "+12 монет"}, {"ru", "111", "+111 монет"},
        {"ru", "0", "+0 монет"},    {"ru", "1.5K", "+1.5K монет"}, {"en", "1", "+1 coin"}, {"en", "2", "+2 coins"},
        {"zh-CN", "5", "+5 金币"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.count);
        const char* format = std::string(c.code) == "ru" ? "+{0} {0:монета|монеты|монет}"
                             : std::string(c.code) == "en" ? "+{0} {0:coin|coins}"
                                                           : "+{0} {0:金币}";
        EXPECT_EQ(FormatTerm(format, {c.count}, c.code), c.out);
    }
    EXPECT_EQ(FormatTerm("{0:a|b} {1:x}", {"1"}), "a {1:x}") << "a missing argument leaves the text";
    EXPECT_EQ(FormatTerm("{0:one}", {"7"}, "ru"), "one") << "fewer forms than the rule: the last";
}

TEST(Localization, ShippedTermsHaveTheSpecialTermsInEveryLanguage) {
    Engine engine;
    // No table is passed, so Localization loads the shipped one itself.
    Localization loc(engine);
    ASSERT_GE(loc.Languages().size(), 3u);
    EXPECT_GE(loc.Table().LanguageIndex("en"), 0);
    EXPECT_GE(loc.Table().LanguageIndex("ru"), 0);
    EXPECT_GE(loc.Table().LanguageIndex("zh-CN"), 0);
    for (int i = 0; i < static_cast<int>(loc.Languages().size()); ++i) {
        EXPECT_FALSE(loc.GetTermIn("Language", i).empty()) << i;
        EXPECT_FALSE(loc.GetTermIn("Font", i).empty()) << i;
    }
    // An exact text, since an empty cell would read as the first language's.
    EXPECT_EQ(loc.GetTermIn("Language", loc.Table().LanguageIndex("zh-CN")), "简体中文");
}

}  // namespace
