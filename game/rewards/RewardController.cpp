/*
 * Offers coins for a rewarded video. SetReward fixes the amount in currentCost and opens the card,
 * ShowReward requests the video, and the SDK's callback ends in ReceivedReward, which pays and
 * closes the card. The attempts left live in the save and are reached through the reward pointer
 * that OnStart fills, so until then the card shows none and requests no video.
 */
#include "game/windows/CoinsText.hpp"
#include "game/rewards/RewardController.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

// With no saver, wallet and reward stay null: the label reads 0, the button is off and ShowReward
// stops before the SDK.
void RewardController::OnStart() {
    if (auto* saver = DataSaver::Instance(engine())) {
        wallet = Wallet::Of(engine());
        reward = &saver->Saver.Reward;
    }
    if (auto* b = rewardedBttn.Get())
        clicks.push_back(b->onClick.Subscribe([this] {
            if (auto* ads = Ads::Of(engine())) ads->SetPlacement("shop");
            ShowReward();
        }));
    for (auto& h : closeNoMoneyPanelButton)
        if (auto* b = h.Get()) clicks.push_back(b->onClick.Subscribe([this] { Hide(); }));
    CheckDay();
    UpdateLabel();
}

void RewardController::OnDestroy() { clicks.clear(); }

bool RewardController::PanelOpen() const {
    auto* w = noMoneyPanel.Get();
    return w && w->gameObject().ActiveSelf();
}

void RewardController::CheckDay() {
    if (reward && DailyQuota::Refill(engine(), reward->DateTime, "no-money offer")) reward->CountReward = countReward;
}

void RewardController::UpdateLabel() {
    const int left = reward ? std::max(reward->CountReward, 0) : 0;
    if (auto* t = countRewardText.Get()) {
        auto* loc = t->gameObject().GetComponent<sf::Localize>();
        if (!loc) loc = &t->gameObject().AddComponent<sf::Localize>();
        if (!loc->SetTerm("{0} attempts today", {std::to_string(left)})) t->text = std::to_string(left) + " attempts today";
    }
    if (auto* b = rewardedBttn.Get()) b->interactable = left > 0;
}

void RewardController::SetReward(int cost) {
    // The product is made in 64 bits and then capped: a cost of 600,000,000 gives 2,400,000,000,
    // which is held at INT_MAX. A negative cost offers 0.
    const long long offered = 4LL * std::max(cost, 0);
    currentCost = static_cast<int>(std::min<long long>(offered, INT_MAX));
    if (auto* t = rewardedText.Get()) CoinsText::Show(*t, static_cast<float>(currentCost), "+ ");
    CheckDay();
    UpdateLabel();
    if (auto* w = noMoneyPanel.Get()) w->Open();
}

void RewardController::ShowReward() {
    // Checked again here because the day may have changed while the card stayed open.
    CheckDay();
    UpdateLabel();
    if (!reward || reward->CountReward <= 0) return;
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    isReward = true;
    // The video may outlast this component, so the callback holds a handle and looks it up instead
    // of keeping this.
    sf::Handle<RewardController> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        if (auto* r = self.Get()) r->ReceivedReward(false);
    });
}

void RewardController::ReceivedReward(bool) {
    // Each request pays at most once: the first callback clears the flag, and a repeated one stops
    // here.
    if (!isReward) return;
    isReward = false;
    if (wallet) wallet->Coins().Earn(WalletSource::NoMoneyOffer, currentCost);
    Hide();
    if (reward) reward->CountReward = std::max(reward->CountReward - 1, 0);
    UpdateLabel();
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayCue("Reward");
    GameTools::RewardToast(engine());
}

void RewardController::Hide() {
    if (auto* w = noMoneyPanel.Get()) w->Close();
}

}  // namespace skyfang
