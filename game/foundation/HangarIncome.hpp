#pragma once
// What other rooms (the wheel of fortune, in rewards) ask of the hangar's coin income
// without linking to the hangar: the hangar's OfflineEarningsController and
// SpeedUpController derive from these and live in the hangar scene; the hangar's builder
// hands them to whoever asks (the wheel's SpinResult).
//
//   if (auto* e = earnings.Get()) coins += e->TotalEarningsResult(0.25);  // six hours
//   if (auto* s = speedUp.Get()) s->StartSpeedUp(120);  // only this one lasts 120 s
#include "engine/core/Component.hpp"

namespace skyfang {

class EarningsForPeriod : public sf::Component {
public:
    // Coins the dragons on the field earn in periodDays (rounded up, clamped to
    // MaxEarnings so that three times it is still an int); 0 for a period not above 0.
    virtual int TotalEarningsResult(double periodDays) const = 0;
    static constexpr int MaxEarnings = 2147483647 / 3;
};

class SpeedUpStarter : public sf::Component {
public:
    // Doubles the income for `seconds` more (added to a running speed-up's end). Uses no
    // daily speed-up and changes no later speed-up's length.
    virtual void StartSpeedUp(float seconds) = 0;
};

}  // namespace skyfang
