/*
 * Checks reading and writing of ISO times and the clock built on them. A parsed time keeps both
 * its UTC instant and its offset, so writing it gives back the same local time. The clock follows
 * the system until it is set to a time; from then on it moves with the engine's steps, can be
 * shifted either way, and can be handed back to the system.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/LocalClock.hpp"

namespace {

TEST(LocalClock, ReadsAndWritesIsoTimesWithTheirOffset) {
    // The first two cases are the same instant, since 10:00 at +03:00 is 07:00 UTC. They differ
    // only in offset, and the written form always fills in the seconds and spells Z as +00:00.
    // 01:30:15 at -05:30 is 07:00:15 UTC, hence an epoch 15 higher.
    struct Case {
        const char* text;
        int64_t epoch;
        int offset;
        const char* written;
    } cases[] = {
        {"2026-03-01T10:00:00+03:00", 1772348400, 3 * 3600, "2026-03-01T10:00:00+03:00"},
        {"2026-03-01T07:00Z", 1772348400, 0, "2026-03-01T07:00:00+00:00"},
        {"2026-03-01T01:30:15-05:30", 1772348415, -(5 * 3600 + 1800), "2026-03-01T01:30:15-05:30"},
        {"2024-02-29T23:59:59+00:00", 1709251199, 0, "2024-02-29T23:59:59+00:00"},
        {"1969-12-31T23:00:00+00:00", -3600, 0, "1969-12-31T23:00:00+00:00"},
        {"2126-03-01T10:00:00+00:00", 4928032800, 0, "2126-03-01T10:00:00+00:00"},
    };
    for (const auto& c : cases) {
        auto t = sf::LocalDateTime::Parse(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->epochSeconds, c.epoch) << c.text;
        EXPECT_EQ(t->utcOffsetSeconds, c.offset) << c.text;
        EXPECT_EQ(t->Iso8601(), c.written) << c.text;
        EXPECT_EQ(sf::LocalDateTime::Parse(t->Iso8601())->epochSeconds, c.epoch) << c.text;
    }
    // Rejected in turn: empty text, a date without a time, 29 February in a common year, month 13,
    // a one-digit offset, a trailing space, another date format, an offset of 19 hours and the
    // year 0.
    for (const char* bad : {"", "2026-03-01", "2026-02-29T10:00", "2026-13-01T10:00", "2026-03-01T10:00+3",
                            "2026-03-01T10:00:00+03:00 ", "3/1/2026 10:00:00 AM", "2026-03-01T10:00+19:00",
                            "0000-01-01T00:00"})
        EXPECT_FALSE(sf::LocalDateTime::Parse(bad)) << bad;
}

TEST(LocalClock, PinnedClockRunsOnWithGameTimeAndCanBeMovedBothWays) {
    sf::Engine engine;
    sf::LocalClock clock(engine);
    EXPECT_EQ(engine.Get<sf::LocalClock>(), &clock);
    EXPECT_FALSE(clock.IsPinned());
    // Two seconds before midnight. The 180 steps of 1/60 second below add three, so the clock
    // reaches about 00:00:01 on 2 March and keeps its +02:00 offset.
    ASSERT_TRUE(clock.Set("2026-03-01T23:59:58+02:00"));
    EXPECT_EQ(clock.Today(), 20260301);
    for (int i = 0; i < 180; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(clock.Today(), 20260302);
    EXPECT_EQ(clock.Now().hour, 0);
    EXPECT_EQ(clock.Now().utcOffsetSeconds, 2 * 3600);
    // Two days back from 2 March is 28 February, as 2026 has no 29th.
    clock.Advance(-2 * 86400);
    EXPECT_EQ(clock.Today(), 20260228);
    // A text that can't be parsed leaves the pinned time as it was.
    EXPECT_FALSE(clock.Set("nonsense"));
    EXPECT_EQ(clock.Today(), 20260228);
    clock.UseSystem();
    // The two readings are taken one after the other, so a difference of up to 2 seconds is
    // allowed.
    EXPECT_NEAR(static_cast<double>(clock.Now().epochSeconds), static_cast<double>(sf::LocalClock::SystemNow().epochSeconds), 2);
}

}  // namespace
