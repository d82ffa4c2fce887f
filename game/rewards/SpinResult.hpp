#pragma once
// Pays a wheel sector: coins worth the field's offline earnings for a period (sectors
// 0, 2, 4 and 6), a 120 s speed-up (1) or ordinary gifts (3, 5, 7), each followed by
// its particle effect. Coins come from the hangar's EarningsForPeriod, the speed-up
// from its SpeedUpStarter, gifts from the GiftController.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/HangarIncome.hpp"

namespace sf {
class ParticleSystem;
class Text;
}

namespace skyfang {

class GiftController;
class SpinController;

class SpinResult : public sf::Component {
public:
    sf::Handle<SpinController> spinController;
    sf::Handle<GiftController> giftController;
    // The hangar's income, wired by its builder.
    sf::Handle<EarningsForPeriod> earnings;
    sf::Handle<SpeedUpStarter> speedUp;
    std::vector<sf::Handle<sf::ParticleSystem>> effects;  // one per sector (optional)
    sf::Handle<sf::Text> resultText;                      // what the last spin paid (optional)
    static constexpr float SpeedUpSeconds = 120;

    // Coins paid by the last result (0 for a speed-up or gifts).
    int LastCoins() const { return lastCoins; }
    void SetResult(int index);

    void OnStart() override;
    void OnDestroy() override;

private:
    int lastCoins = 0;
};

}  // namespace skyfang
