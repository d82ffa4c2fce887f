#include <gtest/gtest.h>

#include "engine/core/ColorMetrics.hpp"

namespace {

using namespace sf;

// Reference figures from the WCAG and CIELAB definitions.
TEST(ColorMetrics, ContrastAndDifferenceMatchTheirDefinitions) {
    EXPECT_NEAR(ContrastRatio(Color::White(), Color::Black()), 21, 1e-3);
    EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21, 1e-3) << "order does not matter";
    EXPECT_NEAR(ContrastRatio(Color::Rgba8(0x77, 0x77, 0x77), Color::White()), 4.48f, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color::Rgba8(0xec, 0xd9, 0xa0), Color::Rgba8(0xec, 0xd9, 0xa0)), 1, 1e-5);
    EXPECT_NEAR(RelativeLuminance(Color::Rgba8(0xff, 0, 0)), 0.2126f, 1e-4);

    EXPECT_NEAR(ColorDifference(Color::White(), Color::Black()), 100, 0.1f);
    EXPECT_NEAR(ColorDifference(Color::Rgba8(0xf2, 0x6d, 0x6d), Color::Rgba8(0xf2, 0x6d, 0x6d)), 0, 1e-4);
    // Two reds a player mixes up stay close; red and blue are far apart.
    EXPECT_LT(ColorDifference(Color::Rgba8(0xf2, 0x6d, 0x6d), Color::Rgba8(0xd2, 0x59, 0x39)), 25);
    EXPECT_GT(ColorDifference(Color::Rgba8(0xf2, 0x6d, 0x6d), Color::Rgba8(0x42, 0x75, 0xf2)), 60);

    const Color half = Over(Color(1, 1, 1, 0.5f), Color::Black());
    EXPECT_NEAR(half.r, 0.5f, 1e-5);
    EXPECT_EQ(half.a, 1);
}

}  // namespace
