/*
 * Builds one card for each model the skins table counts, keeps the cards' prices and locks in step
 * with the save, and switches tabs by hiding cards and closing up the rest. OnStart hooks the shop
 * and showcase events and makes the cards last; from then on Buy is the refresh, run after a
 * dragon creation, a showcase change and each opening of the window. A coin purchase is delegated:
 * BuySkin raises the shop's BuyAction and learns the outcome from the Purchased event through the
 * bought flag. Update keeps retrying the dragons that cards still owe.
 */
#include "game/windows/CoinsText.hpp"
#include "game/hangar/MiniShop.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/DragonNameTable.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {
namespace {


}  // namespace

ShopController* MiniShop::Shop() const { return shop.Get(); }

void MiniShop::OnStart() {
    skins = &engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    if (auto* saver = DataSaver::Instance(engine())) skinData = &saver->Saver.SkinsData;
    OpenTab(0);
    // The handlers capture this, so their subscriptions are kept in clicks until OnDestroy clears
    // them.
    for (size_t t = 0; t < tabs.size(); ++t)
        if (auto* b = tabs[t].TabBttn.Get())
            clicks.push_back(b->onClick.Subscribe([this, t] { OpenTab(static_cast<int>(t)); }));
    if (auto* b = buttonShopOpen.Get()) clicks.push_back(b->onClick.Subscribe([this] { openShopPanel(); }));
    if (auto* s = shop.Get()) {
        s->BuySkin.Add(this, &MiniShop::Refresh);
        s->Purchased.Add(this, &MiniShop::Purchased);
    }
    if (auto* mc = mergeController.Get()) mc->Upd.Add(this, &MiniShop::Shown);
    if (auto* w = shopWindow.Get()) w->Close();
    // Last, because it ends in Buy, which needs both skins and skinData.
    CreateItems();
}

void MiniShop::OnDestroy() {
    if (auto* s = shop.Get()) {
        s->BuySkin.Remove(this, &MiniShop::Refresh);
        s->Purchased.Remove(this, &MiniShop::Purchased);
    }
    if (auto* mc = mergeController.Get()) mc->Upd.Remove(this, &MiniShop::Shown);
    clicks.clear();
}

// Owed video dragons are placed once a cell frees, also while the window is closed.
void MiniShop::Update() {
    for (auto& h : items)
        if (auto* item = h.Get(); item && item->Owed()) item->PayOwed();
}

void MiniShop::OpenTab(int index) {
    // Every tab is closed before the chosen one opens. Tabs can share a TabShop, and a single pass
    // could hide the list it had just shown. An index out of range leaves all tabs closed and
    // openedTab as it was.
    for (auto& tab : tabs) {
        if (auto* o = tab.TabShadow.Get()) o->SetActive(true);
        if (auto* o = tab.TabShop.Get()) o->SetActive(false);
    }
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    openedTab = index;
    auto& tab = tabs[static_cast<size_t>(index)];
    if (auto* o = tab.TabShop.Get()) o->SetActive(true);
    if (auto* o = tab.TabShadow.Get()) o->SetActive(false);
    ShowTabItems();
}

// The cards shown fill the list's first places in order (the places the cards were
// laid out in), so a tab that hides some leaves no holes.
void MiniShop::ShowTabItems() {
    const bool special = openedTab < static_cast<int>(tabs.size()) && tabs[static_cast<size_t>(openedTab)].specialOnly;
    const int first = skins ? skins->SpecialIndexOneDiamonds : 0;
    // All positions are read before any card moves, so they are the original layout. OnStart opens
    // its tab before the cards exist, so the first tab opened after CreateItems records them. A
    // card without a RectTransform gets a zero entry, which keeps the indices aligned.
    if (places.size() < items.size()) {
        places.clear();
        for (auto& h : items) {
            auto* rt = h.Get() ? h.Get()->GetComponent<sf::RectTransform>() : nullptr;
            places.push_back(rt ? rt->anchoredPosition : sf::Vec2{});
        }
    }
    // Advances only for a shown card. With 8 cards and the special ones starting at 5, cards 5, 6
    // and 7 take places 0, 1 and 2.
    size_t next = 0;
    for (auto& h : items) {
        Item* item = h.Get();
        if (!item) continue;
        const bool show = !special || item->Index >= first;
        item->gameObject().SetActive(show);
        if (!show) continue;
        if (auto* rt = item->GetComponent<sf::RectTransform>(); rt && next < places.size()) rt->anchoredPosition = places[next];
        ++next;
    }
}

void MiniShop::openShopPanel() {
    if (auto* w = shopWindow.Get()) w->Open();
    Buy();
    if (auto* sdk = KVSDKManager::Instance()) sdk->ShowInterstitial(Constants::DefaultPosition);
}

void MiniShop::CreateItems() {
    auto* holder = parent.Get();
    // A filled list stops a second call, which would double the cards and their click handlers.
    if (!skins || !holder || !items.empty()) return;
    const auto& names = engine().resources().Load<DragonNameTable>(DragonNameTable::Resource);
    auto* g = engine().Get<sf::Graphics>();
    for (int i = 0; i < skins->Count(); ++i) {
        sf::GameObject* obj = engine().Instantiate(prefabItem, &holder->transform());
        auto* item = obj ? obj->GetComponent<Item>() : nullptr;
        if (!item) {
            sf::Log::Error("mini shop: item template '{}' is missing", prefabItem);
            break;
        }
        item->note = note;
        const size_t row = static_cast<size_t>(i);
        if (auto* t = item->Level.Get()) t->text = sf::Format("{0}", i + 1);
        if (auto* t = item->Name.Get()) {
            auto* loc = t->gameObject().GetComponent<sf::Localize>();
            if (!loc) loc = &t->gameObject().AddComponent<sf::Localize>();
            loc->SetTerm(sf::Format("Dragon {0}", i + 1));
        }
        // Index and the lock must both be set before Setup: it picks the offers by Index and holds
        // back the discount mark on a locked card. The Buy at the end then opens the cards already
        // earned.
        item->Lock();
        // The lock names the level that opens the card (Buy: a card opens two levels
        // below the best one reached), not a merge the player may have made already;
        // the last cards, past every level, keep the plain hint.
        if (auto* lock = item->lockBttn.Get(); lock && UnlockLevel(i) <= skins->Count())
            if (auto* hint = lock->transform().Find("Hint"))
                if (auto* loc = hint->gameObject().GetComponent<sf::Localize>())
                    loc->SetTerm("Hangar Mini Shop Locked Level", {sf::Format("{0}", UnlockLevel(i))});
        item->Index = i;
        item->miniShop = *this;
        if (auto* b = item->BuyBttn.Get()) clicks.push_back(b->onClick.Subscribe([this, i] { BuySkin(i); }));
        // The picture named in the level's names row, else the level's own icon.
        std::string icon = row < skins->DragonsIcon.size() ? skins->DragonsIcon[row] : "";
        // The first icon name found anywhere inside NameEng wins, so the order of DragonsIcon
        // decides when several match.
        if (row < names.Sheet1.size())
            for (const auto& candidate : skins->DragonsIcon)
                if (names.Sheet1[row].NameEng.find(candidate) != std::string::npos) {
                    icon = candidate;
                    break;
                }
        if (auto* im = item->SkinImage.Get()) im->sprite = g ? g->Sprites().Find(icon) : nullptr;
        if (auto* im = item->HornsImage.Get())
            im->sprite = g && row < skins->HornsImg.size() ? g->Sprites().Find(skins->HornsImg[row]) : nullptr;
        item->Setup();
        items.emplace_back(item);
    }
    Buy();
}

// The test in Buy turned round, as a level number counted from 1, so the two must change together.
// Card 0 opens at IndexSkin 1, which is level 2; card 1 at IndexSkin 3, level 4; card 2 at
// IndexSkin 4, level 5.
int MiniShop::UnlockLevel(int index) { return index == 0 ? 2 : index + 3; }

void MiniShop::Buy() {
    if (!skins || !skinData) return;
    const int models = skins->Count();
    // IndexSkin 0 gives -1 and opens nothing, 1 and 2 open card 0 alone, and 5 gives 4, which
    // opens cards 0 to 3 if there are enough models. Cards are only ever unlocked here, not locked
    // again.
    const int a = std::min(skinData->IndexSkin - 1, models - 1);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].Get();
        if (!item) continue;
        // The saved price comes first, then the table's starting price; a card beyond both lists
        // shows 0.
        const int cost = i < skinData->NewCost.size() ? skinData->NewCost[i]
                         : i < skins->SkinPrices.size() ? skins->SkinPrices[i].StartingPricing : 0;
        if (auto* t = item->Price.Get()) CoinsText::Show(*t, static_cast<float>(cost));
        if (a >= 0 && static_cast<int>(i) < std::max(a, 1) && item->IsLocked()) item->Unlock();
    }
}

void MiniShop::BuySkin(int index) {
    auto* s = shop.Get();
    if (!s) return;
    // A Purchased event raised outside this call also sets the flag, so it is cleared first. Only
    // an event that arrives before Raise returns counts for the note.
    bought = false;
    s->BuyAction.Raise(index);
    auto* offer = rewardPanel.Get();
    if (bought && !(offer && offer->ActiveInHierarchy())) BuyInfo.Raise(InfoKind::Buy);
    bought = false;
}

// A null dragon means that none was created, so BuySkin raises no note.
void MiniShop::Purchased(int, bool, sf::GameObject* dragon) { bought = dragon != nullptr; }

}  // namespace skyfang
