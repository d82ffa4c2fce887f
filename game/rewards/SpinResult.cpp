/*
 * Turns the sector number raised by the wheel into a payment, a line of text and an effect.
 * OnStart subscribes SetResult to the wheel's Result and OnDestroy removes it with the same object
 * and method pair. The subscription must be in place before the wheel first raises Result, because
 * the sector is paid nowhere else here.
 */
#include "game/rewards/SpinResult.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/HangarIncome.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/rewards/SpinController.hpp"

namespace skyfang {

void SpinResult::OnStart() {
    if (auto* s = spinController.Get()) s->Result.Add(this, &SpinResult::SetResult);
}

void SpinResult::OnDestroy() {
    if (auto* s = spinController.Get()) s->Result.Remove(this, &SpinResult::SetResult);
}

void SpinResult::SetResult(int index) {
    lastCoins = 0;
    // The factor multiplies the computed earnings, not the period: sector 4 takes the result for
    // its short period five times. Without an earnings source the prize is 0.
    auto coins = [&](double period, int times) {
        auto* e = earnings.Get();
        lastCoins = e ? e->TotalEarningsResult(period) * times : 0;
        if (auto* wallet = Wallet::Of(engine())) wallet->Coins().Earn(WalletSource::WheelPrize, lastCoins);
    };
    auto gifts = [&](int n) {
        if (auto* g = giftController.Get())
            for (int i = 0; i < n; ++i) g->CreateGift(false);
    };
    switch (index) {
        case 0: coins(0.0625, 1); break;
        case 1:
            if (auto* s = speedUp.Get()) s->StartSpeedUp(SpeedUpSeconds);
            break;
        case 2: coins(0.25, 1); break;
        case 3: gifts(6); break;
        case 4: coins(0.0017361111, 5); break;
        case 5: gifts(4); break;
        case 6: coins(0.5, 1); break;
        case 7: gifts(2); break;
        // An unknown sector leaves before the log, text and effect, which also keeps index within
        // the eight entries of giftsOf below.
        default: return;
    }
    sf::Log::Info("wheel: sector {} paid {} coins", index, lastCoins);
    if (auto* t = resultText.Get()) {
        // Repeats the gift counts of the switch above for the text, so both must change together.
        static constexpr int giftsOf[8] = {0, 0, 0, 6, 0, 4, 0, 2};
        if (index == 1) GlobalFunctions::ShowTerm(*t, "Wheel won speed-up", {std::to_string(static_cast<int>(SpeedUpSeconds))});
        else if (giftsOf[index] > 0) GlobalFunctions::ShowTerm(*t, "Wheel won gifts", {std::to_string(giftsOf[index])});
        else {
            // Written again at each language change, with that language's decimal separator.
            sf::Engine* e = &engine();
            // Copied by value, because the text may be rebuilt after a later spin has changed
            // lastCoins.
            const float won = static_cast<float>(lastCoins);
            GlobalFunctions::ShowTerm(*t, "Wheel won coins", {sf::TermArg::Live([e, won] { return GlobalFunctions::ConvertCoins(*e, won); })});
        }
    }
    if (index >= 0 && static_cast<size_t>(index) < effects.size())
        if (auto* ps = effects[static_cast<size_t>(index)].Get()) ps->Play();
}

}  // namespace skyfang
