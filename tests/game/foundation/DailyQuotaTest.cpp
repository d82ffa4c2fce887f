#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/LocalClock.hpp"
#include "game/foundation/DailyQuota.hpp"

namespace {

TEST(DailyQuota, RefillsOnlyOnALaterDate) {
    struct Case {
        int stored, today;
        bool due;
    } cases[] = {
        {0, 20260301, true},         // never refilled
        {1, 20260301, true},         // an older save's day of the month
        {31, 20260301, true},
        {99, 20260301, true},        // no date at all
        {-5, 20260301, true},
        {20260230, 20260301, true},  // no such day
        {20260301, 20260301, false}, // same day
        {20260228, 20260301, true},  // next day
        {20260201, 20260301, true},  // same day number, next month
        {20260302, 20260301, false}, // clock set back: nothing
        {20250301, 20260301, true},
    };
    for (const auto& c : cases) EXPECT_EQ(skyfang::DailyQuota::RefillDue(c.stored, c.today), c.due) << c.stored;
}

TEST(DailyQuota, RefillStoresTodayFromTheEnginesClock) {
    sf::Engine engine;
    sf::LocalClock clock(engine);
    ASSERT_TRUE(clock.Set("2026-03-01T10:00+00:00"));
    int stored = 17;
    EXPECT_TRUE(skyfang::DailyQuota::Refill(engine, stored, "test"));
    EXPECT_EQ(stored, 20260301);
    EXPECT_FALSE(skyfang::DailyQuota::Refill(engine, stored, "test"));
    clock.Advance(-86400);
    EXPECT_FALSE(skyfang::DailyQuota::Refill(engine, stored, "test"));
    EXPECT_EQ(stored, 20260301);
    clock.Advance(2 * 86400);
    EXPECT_TRUE(skyfang::DailyQuota::Refill(engine, stored, "test"));
    EXPECT_EQ(stored, 20260302);
}

}  // namespace
