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
        {20260303, 20260301, false}, // two days ahead is still a clock set back
        {20260304, 20260301, true},  // further is a wrong clock: it refills
        {21260301, 20260301, true},  // a start a century ahead freezes nothing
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

TEST(DailyQuota, AStartUnderAClockFarAheadCostsAtMostADay) {
    sf::Engine engine;
    sf::LocalClock clock(engine);
    ASSERT_TRUE(clock.Set("2126-03-01T10:00+00:00"));
    int stored = 0;
    ASSERT_TRUE(skyfang::DailyQuota::Refill(engine, stored, "test"));
    EXPECT_EQ(stored, 21260301);
    // The clock put right: the quota refills today and counts from today again.
    ASSERT_TRUE(clock.Set("2026-03-01T11:00+00:00"));
    EXPECT_TRUE(skyfang::DailyQuota::Refill(engine, stored, "test"));
    EXPECT_EQ(stored, 20260301);
    EXPECT_FALSE(skyfang::DailyQuota::Refill(engine, stored, "test"));
}

TEST(LocalClockEnd, NoTimeReadsPastTheLastSecondOfYear9999) {
    sf::Engine engine;
    sf::LocalClock clock(engine);
    ASSERT_TRUE(clock.Set("9999-12-31T23:59:59+00:00"));
    clock.Advance(3600);
    EXPECT_EQ(clock.Now().Iso8601(), "9999-12-31T23:59:59+00:00");
    EXPECT_EQ(clock.Today(), 99991231);
    EXPECT_TRUE(sf::LocalDateTime::Parse(clock.Now().Iso8601()).has_value());
    // East of UTC the local last second comes earlier in UTC.
    EXPECT_EQ(sf::LocalDateTime::At(sf::LocalDateTime::Parse("9999-12-31T23:00:00Z")->epochSeconds, 3 * 3600).Iso8601(),
              "9999-12-31T23:59:59+03:00");
}

}  // namespace
