/*
 * Checks two helpers: the short text for coin amounts, by a table of inputs and exact results, and
 * the setting of a translation term, by its effect on a label.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/i18n/TermTable.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/GlobalFunctions.hpp"

using skyfang::GlobalFunctions;

TEST(GlobalFunctions, ConvertCoinsWritesShortCoinText) {
    struct Case { float coins; const char* text; };
    // The suffix follows the amount before rounding: 999999 is below a million, so 999.999 rounds
    // to 1000K, not 1M. Negative amounts are written out in full.
    const Case cases[] = {
        {0, "0"}, {999, "999"}, {12.5f, "12.5"}, {1000, "1K"}, {1500, "1.5K"},
        {1050, "1K"},       // fraction 0.05: whole-number form
        {1950, "2K"},       // fraction 0.95: whole-number form rounds up
        {1100, "1.1K"},     // 1.1f lies just above the 0.1f bound
        {1120, "1.1K"}, {999999, "1000K"}, {1000000, "1M"}, {2500000, "2.5M"},
        {2500000000.0f, "2.5B"}, {1000000000.0f, "1B"}, {-5, "-5"}, {-1500, "-1500"}, {-2500000, "-2500000"},
        {123456.7f, "123.5K"}, {0.25f, "0.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobalFunctions::ConvertCoins(c.coins), c.text) << c.coins;
}

TEST(GlobalFunctions, SetTermTakesOnlyATermOfExactlyThatName) {
    sf::Engine engine;
    sf::Localization localization(engine, sf::TermTable::Parse("Key,English [en]\nDragon 1,Pip\ndragon 2,Ember\n", "t.csv"));
    engine.AddSubsystem(&localization);
    auto& obj = engine.ActiveScene().CreateObject("Label");
    auto& text = obj.AddComponent<sf::Text>();
    text.text = "before";
    auto& localize = obj.AddComponent<sf::Localize>();
    GlobalFunctions::SetTerm(&localize, "Dragon 2");  // differs in case only
    EXPECT_EQ(text.text, "before");
    GlobalFunctions::SetTerm(&localize, "Dragon 1");
    EXPECT_EQ(text.text, "Pip");
    EXPECT_EQ(localize.Term(), "Dragon 1");
    // A missing component is accepted and ignored; the call only has to return.
    GlobalFunctions::SetTerm(nullptr, "Dragon 1");
    // The localization is a local object declared after the engine and is destroyed before it, so
    // the engine has to let go of it first.
    engine.RemoveSubsystem(&localization);
}
