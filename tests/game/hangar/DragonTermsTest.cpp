// The shipped terms table: every dragon's Russian and Chinese name and description is a
// real translation, not a level pattern ("Дракон 5-го уровня", "5级龙", "Уровень 5")
// and not the English left in place (an empty cell reads as English too).
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "engine/i18n/TermTable.hpp"

namespace {

// What is left of a text once the number and the words of a bare level label go:
// nothing means the text says only "dragon of level N".
std::string BeyondTheLevel(const std::string& text) {
    static const std::regex pattern(
        "[0-9]+|Дракон|дракон|-го|уровня|Уровень|уровень|等级|级|龙|Level|level|Dragon|dragon|[\\s:：,，.。-]");
    return std::regex_replace(text, pattern, "");
}

TEST(DragonTerms, EveryRussianAndChineseNameAndDescriptionIsItsOwn) {
    const char* env = std::getenv("SKYFANG_ASSETS");
    const std::string root = env && *env ? env : SKYFANG_SOURCE_ASSETS;
    const auto table = sf::TermTable::LoadFile(std::filesystem::path(root) / "Localization" / "Terms.csv");
    const int en = table.LanguageIndex("en");
    int checked = 0;
    for (const std::string& key : table.Keys()) {
        static const std::regex dragonKey("Dragon [0-9]+( Description)?");
        if (!std::regex_match(key, dragonKey)) continue;
        const std::string english = *table.Find(key, en);
        for (const char* code : {"ru", "zh-CN"}) {
            const std::string* text = table.Find(key, table.LanguageIndex(code));
            ASSERT_TRUE(text) << key;
            EXPECT_NE(*text, english) << key << " [" << code << "] is the English";
            EXPECT_FALSE(BeyondTheLevel(*text).empty()) << key << " [" << code << "] is only a level: " << *text;
        }
        ++checked;
    }
    EXPECT_GE(checked, 2) << "no dragon terms found";
}

TEST(DragonTerms, TheCheckFlagsTheOldPlaceholders) {
    for (const char* placeholder : {"Дракон 5-го уровня", "5级龙", "Уровень 5", "等级 5", "Level 5"})
        EXPECT_TRUE(BeyondTheLevel(placeholder).empty()) << placeholder;
    for (const char* real : {"Дракон Пепел", "灰烬龙", "Уровень 5: Пепел, озорник", "等级 5：淘气鬼灰烬"})
        EXPECT_FALSE(BeyondTheLevel(real).empty()) << real;
}

}  // namespace
