#include <gtest/gtest.h>

#include "game/foundation/GlobalFunctions.hpp"

using skyfang::GlobalFunctions;

TEST(GlobalFunctions, ConvertCoinsWritesShortCoinText) {
    struct Case { float coins; const char* text; };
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
