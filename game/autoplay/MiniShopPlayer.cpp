/*
 * Buys at most one dragon per visit to the mini shop. Open raises the panel and clears the bought
 * flag; Look then tries Buy, and closes the window at the look after a purchase, or at once when
 * Buy finds nothing.
 */
#include "game/autoplay/MiniShopPlayer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/hangar/MiniShopItem.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

bool MiniShopPlayer::Open(double now) {
    auto* m = mini.Get();
    auto* s = m ? m->shop.Get() : nullptr;
    if (!s || !s->HasFreeCell() || now - openedAt < 30) return false;
    // Counted from the last opening, whether or not it led to a purchase; the starting value of
    // -1000 lets the first visit through at game time 0.
    openedAt = now;
    bought = false;
    m->openShopPanel();
    return true;
}

void MiniShopPlayer::Look(ModalWindow& window) {
    if (bought || !Buy()) {
        window.Close();
        return;
    }
    bought = true;
}

bool MiniShopPlayer::Buy() {
    auto* m = mini.Get();
    auto* s = m ? m->shop.Get() : nullptr;
    auto* saver = m ? DataSaver::Instance(m->engine()) : nullptr;
    if (!s || !saver || !s->HasFreeCell()) return false;
    const auto& items = m->Items();
    for (auto& h : items)
        if (auto* item = h.Get(); item && !item->IsLocked() && item->AdOffered() && !item->Owed()) {
            item->adBttn.Get()->Press();
            return true;
        }
    for (auto& h : items)
        if (auto* item = h.Get(); item && !item->IsLocked() && item->DiamondOffered() &&
                                  Wallet::CanSpend(m->engine(), Currency::Diamonds, item->diamondPrice)) {
            item->diamondBttn.Get()->Press();
            return true;
        }
    Item* cheapest = nullptr;
    int best = 0;
    const auto& costs = saver->Saver.SkinsData.NewCost;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].Get();
        // Costs are matched to cards by index, so a card past the end of the saved costs is
        // skipped before costs[i] is read.
        if (!item || item->IsLocked() || i >= costs.size()) continue;
        const int cost = costs[i];
        // With 500 coins and costs 300, 200, 200 the second card wins: the strict comparison keeps
        // the earlier of two equal costs.
        if (saver->Saver.CoinsData.TotalCoins() >= static_cast<float>(cost) && (!cheapest || cost < best)) {
            cheapest = item;
            best = cost;
        }
    }
    if (!cheapest) return false;
    cheapest->BuyBttn.Get()->Press();
    return true;
}

}  // namespace skyfang
