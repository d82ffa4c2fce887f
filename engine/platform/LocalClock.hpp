#pragma once
// The phone's calendar clock: local date and time with its UTC offset, for what counts
// days or hours away (daily quotas, offline earnings). Game timing never reads it; it
// reads engine.time().
//
// By default it is the system clock in the machine's time zone. Set() pins it to a
// given moment (tests, `--now`): from then on it runs on with the engine's unscaled
// game time, so a fixed-step run with the same start repeats exactly.
// The constructor adds the LocalClock to the engine's services.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sf {

class Engine;

struct LocalDateTime {
    int64_t epochSeconds = 0;   // UTC seconds since 1970-01-01
    int utcOffsetSeconds = 0;   // local = UTC + offset
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;  // local

    // yyyymmdd of the local date, e.g. 20260301.
    int Yyyymmdd() const { return year * 10000 + month * 100 + day; }
    // "2026-03-01T10:00:00+03:00" (offset "+00:00" for UTC).
    std::string Iso8601() const;

    // The local fields of epoch seconds at a given offset. Moments whose local time
    // falls after 9999-12-31T23:59:59 read as that last second: no text this writes
    // has a fifth year digit, which Parse (and older builds) would refuse.
    static LocalDateTime At(int64_t epochSeconds, int utcOffsetSeconds);
    // Days since 1970-01-01 of a yyyymmdd date (not checked: see DailyQuota::IsDate).
    static int64_t DayNumber(int yyyymmdd);
    // Reads "YYYY-MM-DDTHH:MM[:SS]" followed by "Z" or "+HH:MM"/"-HH:MM". Without an
    // offset the text is the machine's local time. Null for anything else (a date that
    // does not exist, a field out of range, trailing text).
    static std::optional<LocalDateTime> Parse(std::string_view text);
};

class LocalClock {
public:
    explicit LocalClock(Engine& engine);
    ~LocalClock();
    LocalClock(const LocalClock&) = delete;
    LocalClock& operator=(const LocalClock&) = delete;

    LocalDateTime Now() const;
    // Today's local date as yyyymmdd.
    int Today() const { return Now().Yyyymmdd(); }

    // Pins the clock to `at`; it runs on with the game's unscaled time.
    void Set(const LocalDateTime& at);
    // Pins the clock at local text (as Parse reads it); false, and unchanged, when it
    // does not parse.
    bool Set(std::string_view text);
    // Moves a pinned clock (or the system one, pinning it) by seconds, forwards or back.
    void Advance(int64_t seconds);
    // Back to the system clock.
    void UseSystem() { pinned.reset(); }
    bool IsPinned() const { return pinned.has_value(); }

    // The machine's current local time.
    static LocalDateTime SystemNow();
    // The machine's UTC offset at that moment (its time zone, daylight saving included).
    static int SystemOffsetAt(int64_t epochSeconds);

private:
    Engine& engine;
    std::optional<LocalDateTime> pinned;
    double pinnedAtGameTime = 0;
};

}  // namespace sf
