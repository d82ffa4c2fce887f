#pragma once
// What other rooms (the wheel of fortune, in rewards) ask of the hangar's coin income
// without linking to the hangar: the hangar's OfflineEarningsController and
// SpeedUpController derive from these and live in the hangar scene.
//
//   if (auto* e = EarningsForPeriod::Of(engine())) coins += e->TotalEarningsResult(0.25);  // six hours
//   if (auto* s = SpeedUpStarter::Of(engine())) s->StartSpeedUp(120);  // only this one lasts 120 s
#include "engine/core/Component.hpp"

namespace skyfang {

class EarningsForPeriod : public sf::Component {
public:
    static EarningsForPeriod* Of(sf::Engine& engine);
    // Coins the dragons on the field earn in periodDays (rounded up, clamped to
    // MaxEarnings so that three times it is still an int); 0 for a period not above 0.
    virtual int TotalEarningsResult(double periodDays) const = 0;
    static constexpr int MaxEarnings = 2147483647 / 3;
};

class SpeedUpStarter : public sf::Component {
public:
    static SpeedUpStarter* Of(sf::Engine& engine);
    // Doubles the income for `seconds` more (added to a running speed-up's end). Uses no
    // daily speed-up and changes no later speed-up's length.
    virtual void StartSpeedUp(float seconds) = 0;
};

}  // namespace skyfang
