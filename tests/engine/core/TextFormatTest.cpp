/*
 * Checks the exact text that Format produces for numbers, strings and composite items. Each test
 * hands ExpectAll a table that pairs a formatted result with the text expected; the Format calls
 * run while the table is built, and the comparison follows row by row.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/TextFormat.hpp"

namespace {

using sf::Format;

// Holds the result as its own string, since Format's return value is a temporary; the expected
// text is a literal.
struct Case {
    std::string got;
    const char* want;
};

void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (auto& c : cases) {
        // A mismatch does not stop the loop, so one run shows all wrong rows. Rows are counted
        // from 0 within each table.
        EXPECT_EQ(c.got, c.want) << "row " << row;
        ++row;
    }
}

// The coin labels: the amount already divided by 1000, 10^6 or 10^9, as a float.
TEST(TextFormat, CoinLabelsRoundOnTheFloatsDecimalDigits) {
    // Format never changes the unit: 999999 / 1000 rounds to "1000K", as choosing K, M or B is
    // left to the caller. Rounding may also add a digit in front, as 999.95 does when it becomes
    // "1000.0".
    ExpectAll({
        {Format("{0}", 999.0f), "999"},
        {Format("{0}", 12.5f), "12.5"},
        {Format("{0:0}K", 1000.0f / 1000.0f), "1K"},
        {Format("{0:0.0}K", 1500.0f / 1000.0f), "1.5K"},
        {Format("{0:0}K", 1050.0f / 1000.0f), "1K"},
        {Format("{0:0}K", 1950.0f / 1000.0f), "2K"},      // 1.95f is 1.9500000477: rounds up
        {Format("{0:0}K", 999999.0f / 1000.0f), "1000K"},
        {Format("{0:0}M", 1000000.0f / 1000000.0f), "1M"},
        {Format("{0:0.0}B", 2500000000.0f / 1000000000.0f), "2.5B"},
        {Format("{0}", -1500.0f), "-1500"},
        {Format("{0}", 0.1f), "0.1"},                     // 7 digits, not 0.100000001
        {Format("{0:0.0}", 0.05f), "0.1"},
        {Format("{0:0.0}", 999.95f), "1000.0"},
    });
}

TEST(TextFormat, ClockLabelsKeepTheMinusSignOfEachPart) {
    // Each item is formatted alone, so -1 second keeps its sign even after "00:". The sign is not
    // counted as a digit: "00" pads -1 to "-01".
    ExpectAll({
        {Format("{0:00}:{1:00}", 1, 5), "01:05"},
        {Format("{0:00}:{1:00}", 0, 59), "00:59"},
        {Format("{0:00}:{1:00}", 0, -1), "00:-01"},
        {Format("{0:00}:{1:00}", 12, 0), "12:00"},
        {Format("{0:00}", 123), "123"},                   // more digits than placeholders
    });
}

TEST(TextFormat, CustomNumericFormats) {
    // Sections stand for positive, negative and zero. The negative section prints no sign of its
    // own, hence "(5)"; without one, the sign goes ahead of any literal, as in "-x 5". In "0,.0"
    // the comma divides 1250 by 1000 before 1.25 is rounded to 1.3. The last row has 19 digits and
    // no positive counterpart in 64 bits, so it can be neither negated nor passed through a
    // double.
    ExpectAll({
        {Format("{0:0}", 2.5), "3"},
        {Format("{0:0}", -2.5), "-3"},
        {Format("{0:0}", 0.5), "1"},
        {Format("{0:0}", -0.4), "0"},                     // no "-0"
        {Format("{0:0.0}", 1.25f), "1.3"},
        {Format("{0:0.##}", 1.5), "1.5"},
        {Format("{0:0.##}", 2.0), "2"},
        {Format("{0:0.##}", 1.005), "1.01"},              // 15 digits first: 1.00500000000000
        {Format("{0:0.##}", 0.001), "0"},
        {Format("{0:#.##}", 0.5), ".5"},
        {Format("{0:#}", 0), ""},
        {Format("{0:00.00}", 3.14159), "03.14"},
        {Format("{0:0.#0}", 1.0), "1.00"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0.0}", -1234.56), "-1,234.6"},
        {Format("{0:0,}", 1500000), "1500"},              // a comma before the end scales by 1000
        {Format("{0:0,.0}K", 1250), "1.3K"},
        {Format("{0:0%}", 0.25), "25%"},
        {Format("{0:0;(0);zero}", -5), "(5)"},
        {Format("{0:0;(0);zero}", 0), "zero"},
        {Format("{0:0;(0);zero}", 0.2), "zero"},          // zero after rounding
        {Format("{0:0;(0)}", 7), "7"},
        {Format("{0:'#'0 \"pts\"}", 5), "#5 pts"},
        {Format("{0:\\#0}", 5), "#5"},
        {Format("{0:x 0}", -5), "-x 5"},
        {Format("{0:0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
    });
}

TEST(TextFormat, StandardFormats) {
    // N groups by thousands and shows two decimals unless told otherwise. D pads the digits and
    // leaves the sign out of the count, so -7 becomes "-007". G3 keeps three significant digits,
    // and as 12345 has five, it switches to an exponent.
    ExpectAll({
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N0}", -1234), "-1,234"},
        {Format("{0:N0}", 1234.5), "1,235"},
        {Format("{0:N}", 1234.5), "1,234.50"},
        {Format("{0:n1}", 0.25), "0.3"},
        {Format("{0:F1}", 2.25), "2.3"},
        {Format("{0:F0}", -0.4), "0"},
        {Format("{0:D3}", 7), "007"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:G3}", 12345), "1.23E+04"},
    });
}

TEST(TextFormat, GeneralFormatOfEachType) {
    // Without a format a float shows up to 7 significant digits and a double up to 15, which hides
    // the tail of 0.1 + 0.2. Integers print in full. Small values change to an exponent between
    // 0.0001 and 0.00001.
    ExpectAll({
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 123456789.0f), "1.234568E+08"},
        {Format("{0}", 0.0001f), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", 0.1 + 0.2), "0.3"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Format("{0}", std::nan("")), "NaN"},
        {Format("{0}", -INFINITY), "-Infinity"},
        {Format("{0} {1} {2}", "a", true, 'c'), "a True c"},
        {Format("x {0}", 3), "x 3"},
        {Format("+ {0}", std::string("abc")), "+ abc"},
    });
}

TEST(TextFormat, CompositeBracesAlignmentAndBadItems) {
    // A positive width pads on the left, a negative one on the right. Items that cannot be filled
    // stay in the text and do not stop the ones after them, as in "{x} 2".
    ExpectAll({
        {Format("{{0}} {0}", 1), "{0} 1"},
        {Format("{0,5}|", 42), "   42|"},
        {Format("{0,-5}|", 42), "42   |"},
        {Format("{0,3}", "\xE9\xBE\x99"), "  \xE9\xBE\x99"},   // width counts characters, not bytes
        {Format("{1}", 1), "{1}"},                              // missing argument: kept as written
        {Format("a {0"), "a {0"},
        {Format("{x} {0}", 2), "{x} 2"},
        {Format("a } b"), "a } b"},
        {Format("no items"), "no items"},
    });
}

}  // namespace
