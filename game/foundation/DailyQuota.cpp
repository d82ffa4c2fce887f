/*
 * Decides whether a daily quota may refill by comparing the stored yyyymmdd number with today's,
 * and stores the new date when it does. Refill fetches today once, asks RefillDue, and logs odd
 * values before overwriting them.
 */
#include "game/foundation/DailyQuota.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/LocalClock.hpp"

namespace skyfang {

bool DailyQuota::IsDate(int stored) {
    const int y = stored / 10000, m = stored / 100 % 100, d = stored % 100;
    if (y < 1970 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d <= days[m - 1];
}

bool DailyQuota::FromWrongClock(int stored, int today) {
    if (!IsDate(stored) || !IsDate(today)) return false;
    // Day numbers are subtracted because the raw values jump at month ends: from the last day of
    // April to the first of May they rise by 71, though only one day has passed.
    return sf::LocalDateTime::DayNumber(stored) - sf::LocalDateTime::DayNumber(today) > WrongClockDays;
}

bool DailyQuota::RefillDue(int stored, int today) {
    if (!IsDate(stored)) return true;
    // Plain integers can be compared here, as yyyymmdd numbers sort in date order.
    return today > stored || FromWrongClock(stored, today);
}

int DailyQuota::Today(sf::Engine& engine) {
    if (auto* clock = engine.Get<sf::LocalClock>()) return clock->Today();
    return sf::LocalClock::SystemNow().Yyyymmdd();
}

bool DailyQuota::Refill(sf::Engine& engine, int& stored, std::string_view what) {
    const int today = Today(engine);
    if (!RefillDue(stored, today)) return false;
    if (stored != 0 && (stored < 1 || stored > 31) && !IsDate(stored))
        sf::Log::Warn("{} quota: the saved date {} is no date; the quota refills today", what, stored);
    if (FromWrongClock(stored, today))
        sf::Log::Warn("{} quota: the saved date {} lies more than {} days after today ({}), written under a wrong "
                      "clock; the quota refills today",
                      what, stored, WrongClockDays, today);
    stored = today;
    return true;
}

}  // namespace skyfang
