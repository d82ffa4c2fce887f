/*
 * Both lookups search by abstract base type, so a caller gets whichever derived component the
 * scene holds.
 */
#include "game/foundation/HangarIncome.hpp"

#include "engine/core/Engine.hpp"

namespace skyfang {

EarningsForPeriod* EarningsForPeriod::Of(sf::Engine& engine) { return engine.FindObjectOfType<EarningsForPeriod>(); }

SpeedUpStarter* SpeedUpStarter::Of(sf::Engine& engine) { return engine.FindObjectOfType<SpeedUpStarter>(); }

}  // namespace skyfang
