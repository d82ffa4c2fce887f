/*
 * Links the saved diamond counters and the wallet to the shop's free row and the merge card.
 * OnStart binds the save, repairs the counters and subscribes the buttons and the merge event.
 * Both video offers go through Request, which raises a pending flag and later calls the matching
 * ReceivedReward method; that method lowers the flag, pays through the wallet and refreshes the
 * texts. OnMerge raises the merge reward and queues the card, while Update keeps the balance label
 * current.
 */
#include "game/windows/CoinsText.hpp"
#include "game/rewards/DiamondController.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/DiamondData.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

void DiamondController::OnStart() {
    auto* saver = DataSaver::Instance(engine());
    // Without a save nothing is subscribed and diamondData stays null, which the other methods
    // test before they touch the counters.
    if (!saver) {
        sf::Log::Error("diamonds: no save store; the diamond screens stay idle");
        return;
    }
    diamondData = &saver->Saver.DiamondData;
    wallet = Wallet::Of(engine());
    DiamondData& d = *diamondData;
    // Written back to the save data itself, so later sums and the "n / 3" label start from 0 or
    // more.
    if (d.CountReward < 0 || d.MergeCount < 0 || d.StartCount < 0) {
        sf::Log::Warn("diamonds: negative counters (free offers {}, merges {}, merge reward {}) count as 0",
                      d.CountReward, d.MergeCount, d.StartCount);
        d.CountReward = std::max(0, d.CountReward);
        d.MergeCount = std::max(0, d.MergeCount);
        d.StartCount = std::max(0, d.StartCount);
    }
    ads = Ads::Of(engine());
    if (auto* b = diamondBtthShop.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* w = diamondShop.Get()) w->Open();
        });
    if (auto* b = diamondBtthShopClose.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* w = diamondShop.Get()) w->Close();
        });
    if (auto* b = closeMergeWindow.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* w = mergeWindow.Get()) w->Close();
        });
    if (auto* b = rewardBttn.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* w = diamondShop.Get()) w->Close();
            Request(isRewardMerge, "diamond_merge", [](DiamondController& c) { c.ReceivedRewardMerge(false); });
        });
    if (!diamonds.empty()) {
        Diamond& free = diamonds[0];
        if (auto* b = free.BuyBttn.Get())
            b->onClick.Subscribe(*this, [this] {
                // Tested at the click so that no video is shown for a used-up offer;
                // ReceivedRewardShop tests it again before paying.
                if (diamondData && diamondData->CountReward > 0)
                    Request(isRewardShop, "diamond_shop", [](DiamondController& c) { c.ReceivedRewardShop(false); });
            });
        if (auto* t = free.CountText.Get()) t->text = sf::Format("{0}", free.Count);
        if (auto* t = free.ValueText.Get()) t->text = sf::Format("(+{0})", free.Value);
    }
    SetText();
    SetRewardText();
    if (onMerge) onMerge->Add(this, &DiamondController::OnMerge);
}

void DiamondController::OnDestroy() {
    // The event is reached through a pointer and was given this object, so the entry made in
    // OnStart has to be taken out again.
    if (onMerge) onMerge->Remove(this, &DiamondController::OnMerge);
}

// Asks for a rewarded video and runs handler when it has been watched. pending is one of the two
// isReward flags, taken by reference so each offer is tracked apart. Without an SDK it stays as it
// was and nothing is paid.
template <class Handler>
void DiamondController::Request(bool& pending, const char* placement, Handler handler) {
    if (auto* a = ads.Get()) a->SetPlacement(placement);
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    // Raised before the call, because the handler pays nothing while it is false.
    pending = true;
    sf::Handle<DiamondController> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self, handler] {
        if (auto* c = self.Get()) handler(*c);
    });
}

void DiamondController::Update() {
    // The label follows the balance, whoever changed it.
    if (wallet && wallet->Diamonds().Balance() != shown) SetText();
}

void DiamondController::SetText() {
    if (!wallet) return;
    // Recorded even if the label is missing, so Update does not call this again for the same
    // balance.
    shown = wallet->Diamonds().Balance();
    if (auto* t = diamondText.Get()) CoinsText::Show(*t, shown);
}

// Keeps label and button in step with CountReward: at 0 the row reads "0 / 3" and cannot be
// pressed.
void DiamondController::SetRewardText() {
    if (diamonds.empty() || !diamondData) return;
    if (auto* t = diamonds[0].PriceText.Get()) t->text = sf::Format("{0} / 3", diamondData->CountReward);
    if (auto* b = diamonds[0].BuyBttn.Get()) b->interactable = diamondData->CountReward > 0;
}

void DiamondController::ReceivedRewardShop(bool clicked) {
    if (!isRewardShop || !diamondData || diamonds.empty()) return;
    // Lowered before the payment, so a second callback for the same video stops at the test above.
    isRewardShop = false;
    if (diamondData->CountReward <= 0) return;
    wallet->Diamonds().Earn(WalletSource::DiamondShopVideo, diamonds[0].Count);
    // Counted down before SetRewardText reads it: a count of 3 becomes 2 and the label shows "2 /
    // 3".
    diamondData->CountReward -= 1;
    SetRewardText();
    SetText();
    if (!clicked)
        if (auto* a = ads.Get()) a->PlacementEventWatch("diamond_shop");
}

// Pays StartCount as it stands when the video ends, including merges made since the card was
// queued. StartCount is not reset, so the next merge grows the offer from the amount just paid.
void DiamondController::ReceivedRewardMerge(bool clicked) {
    if (!isRewardMerge || !diamondData) return;
    isRewardMerge = false;
    wallet->Diamonds().Earn(WalletSource::MergeRewardVideo, diamondData->StartCount);
    if (auto* w = mergeWindow.Get()) w->Close();
    SetText();
    GameTools::RewardToast(engine());
    if (!clicked)
        if (auto* a = ads.Get()) a->PlacementEventWatch("diamond_merge");
}

// The offer grows once per counted merge; the card waits behind the new-level panel
// and any other window (the queue opens it when they are closed).
void DiamondController::OnMerge() {
    if (!diamondData) return;
    // Raised first, so the very first merge already adds one Increase. With Increase 2 and
    // StartCount 24, three merges add 2, 4 and 6, giving 26, 30 and 36.
    diamondData->MergeCount += 1;
    diamondData->StartCount += DiamondData::Increase * diamondData->MergeCount;
    MergeWindow();
}

void DiamondController::MergeWindow() {
    if (!diamondData) return;
    // Rewritten on every merge, so a card still waiting in the queue shows the latest amount.
    if (auto* t = countRewardText.Get()) t->text = sf::Format("+{0}", diamondData->StartCount);
    if (auto* w = mergeWindow.Get()) w->Queue();
}

}  // namespace skyfang
