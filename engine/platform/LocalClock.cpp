/*
 * Converts between epoch seconds and calendar fields, and gives the game a clock that can be
 * pinned. LocalDateTime::At fills the fields from an instant and an offset; parsing, reading and
 * setting the clock go through it, so the fields agree with the instant. Unpinned, Now follows the
 * system; once pinned, it runs on from the pinned instant with the engine's unscaled time.
 */
#include "engine/platform/LocalClock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include <fmt/format.h>

namespace sf {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end: January and February
    // belong to the year before.
    y -= m <= 2;
    // Integer division rounds towards zero, so negative years are shifted first: year -1 gives era
    // -1, and yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 era is 4 and doe 135080; 4 * 146097 + 135080 is 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take the leap days out of doe, so that dividing by 365 cannot slip into a
    // neighbouring year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: day 306 gives mp 10, which is January, and the line below moves
    // January and February into the next calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Rounds down where plain division rounds towards zero: -1 by 86400 gives -1, so the second before
// 1970 falls on 31 December 1969 at 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads exactly n digits at text[pos]; advances pos.
bool Digits(std::string_view text, size_t& pos, int n, int& out) {
    if (pos + static_cast<size_t>(n) > text.size()) return false;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text[pos + static_cast<size_t>(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // pos and out change only after all n digits have passed.
    pos += static_cast<size_t>(n);
    out = v;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// 20240315 splits into 2024, 3 and 15. The date is not checked here.
int64_t LocalDateTime::DayNumber(int yyyymmdd) {
    return DaysFromCivil(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

LocalDateTime LocalDateTime::At(int64_t epochSeconds, int utcOffsetSeconds) {
    static const int64_t LastLocalSecond = DaysFromCivil(9999, 12, 31) * 86400 + 86399;
    // A later instant is held at the last local second of the year 9999, so the year never needs a
    // fifth digit.
    if (epochSeconds + utcOffsetSeconds > LastLocalSecond) epochSeconds = LastLocalSecond - utcOffsetSeconds;
    LocalDateTime t;
    t.epochSeconds = epochSeconds;
    t.utcOffsetSeconds = utcOffsetSeconds;
    const int64_t local = epochSeconds + utcOffsetSeconds;
    const int64_t days = FloorDiv(local, 86400);
    const int64_t secs = local - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

std::string LocalDateTime::Iso8601() const {
    // The sign is printed separately, so hours and minutes come from the absolute value: -19800
    // becomes -05:30.
    const int off = std::abs(utcOffsetSeconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", year, month, day, hour, minute, second,
                       utcOffsetSeconds < 0 ? '-' : '+', off / 3600, off / 60 % 60);
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) || !Expect(text, pos, '-') ||
        !Digits(text, pos, 2, d) || !Expect(text, pos, 'T') || !Digits(text, pos, 2, h) || !Expect(text, pos, ':') ||
        !Digits(text, pos, 2, mi))
        return std::nullopt;
    // Seconds may be left out, but a colon after the minutes must be followed by two digits.
    if (pos < text.size() && text[pos] == ':' && !(++pos, Digits(text, pos, 2, s))) return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // The wall time counted as if it were UTC; subtracting the offset gives the instant, so
    // 12:00+02:00 is 10:00 UTC.
    const int64_t localSeconds = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
    if (pos == text.size()) {
        // The machine's own zone: its offset at that wall time.
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        // -1 lets mktime work out whether daylight saving time applies.
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);
        const int offset = t == static_cast<std::time_t>(-1) ? 0 : static_cast<int>(tm.tm_gmtoff);
        return At(localSeconds - offset, offset);
    }
    // These stay zero for Z, which makes the offset zero.
    int sign = 0, oh = 0, om = 0;
    if (text[pos] == 'Z') {
        ++pos;
    } else {
        if (text[pos] == '+') sign = 1;
        else if (text[pos] == '-') sign = -1;
        else return std::nullopt;
        ++pos;
        if (!Digits(text, pos, 2, oh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, om) || oh > 18 || om > 59)
            return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    const int offset = sign * (oh * 3600 + om * 60);
    return At(localSeconds - offset, offset);
}

LocalClock::LocalClock(Engine& e) : engine(e) { engine.services().Add<LocalClock>(this); }

LocalClock::~LocalClock() { engine.services().Remove<LocalClock>(this); }

// The offset is looked up for the given instant, since a zone's offset can change over the year. A
// failed conversion counts as UTC.
int LocalClock::SystemOffsetAt(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

LocalDateTime LocalClock::SystemNow() {
    using namespace std::chrono;
    const int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return LocalDateTime::At(now, SystemOffsetAt(now));
}

LocalDateTime LocalClock::Now() const {
    if (!pinned) return SystemNow();
    const double ran = engine.time().unscaledTime - pinnedAtGameTime;
    // Only whole seconds count. The epsilon keeps a sum that lands just below a whole second from
    // losing it, and a negative run counts as zero.
    const int64_t since = ran > 0 ? static_cast<int64_t>(std::floor(ran + TimeEpsilon)) : 0;
    return LocalDateTime::At(pinned->epochSeconds + since, pinned->utcOffsetSeconds);
}

void LocalClock::Set(const LocalDateTime& at) {
    // The fields are rebuilt from the instant and offset; the calendar fields passed in are not
    // used.
    pinned = LocalDateTime::At(at.epochSeconds, at.utcOffsetSeconds);
    pinnedAtGameTime = engine.time().unscaledTime;
}

bool LocalClock::Set(std::string_view text) {
    auto at = LocalDateTime::Parse(text);
    // Text that does not parse leaves the clock as it was.
    if (!at) return false;
    Set(*at);
    return true;
}

void LocalClock::Advance(int64_t seconds) {
    // Starting from Now keeps the time run since the last pin. On an unpinned clock this pins it,
    // and negative seconds move it back.
    const LocalDateTime now = Now();
    Set(LocalDateTime::At(now.epochSeconds + seconds, now.utcOffsetSeconds));
}

}  // namespace sf
