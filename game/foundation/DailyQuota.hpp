#pragma once
// The rule every daily quota keeps (speed-ups, wheel, reward offers, daily tasks): the
// save's int field holds the local date of the last refill as yyyymmdd. The quota
// refills only when today is later than that date, so setting the clock back refills
// nothing. 0 means never refilled; an older save's day of the month (1-31) and any
// value that is no date (logged) count as "refill due". A date more than
// WrongClockDays after today was stored under a wrong clock (one start far ahead):
// it refills too (logged), so such a start costs at most a day of quota instead of
// freezing it until real time catches up.
//
//   if (DailyQuota::Refill(engine, save.SpeedUp.DateTime, "speed-up")) save.SpeedUp.SpeedUpCurrCount = 5;
#include <string_view>

namespace sf { class Engine; }

namespace skyfang {

class DailyQuota {
public:
    DailyQuota() = delete;

    static constexpr int WrongClockDays = 2;

    // Whether a quota last refilled on `stored` refills on `today` (both as stored).
    static bool RefillDue(int stored, int today);
    // Whether stored is a date more than WrongClockDays after today.
    static bool FromWrongClock(int stored, int today);
    // Whether stored is a real yyyymmdd date (years 1970-9999).
    static bool IsDate(int stored);
    // If the quota is due today (the engine's local clock), stores today and returns
    // true: the caller then puts the allowance back. `what` names the quota in the log
    // line written for a value that is neither 0, an old day of the month nor a date.
    static bool Refill(sf::Engine& engine, int& stored, std::string_view what);
    // Today's local date as yyyymmdd from the engine's clock (the system's without one).
    static int Today(sf::Engine& engine);
};

}  // namespace skyfang
