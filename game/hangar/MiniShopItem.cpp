/*
 * Runs the diamond and video offers of one card and shows its lock. Setup picks the buttons from
 * the save: the diamond sale comes first, and cards from StartIndexAdAndDiamond on then offer a
 * video while fewer than two are counted. A finished video only marks the dragon as owed; PayOwed
 * creates it through the shop's BuySkin event once a cell is free, and HandOverOwed moves an
 * unpaid one into the save. Both count the video and clear owed, so one video gives one dragon.
 */
#include "game/hangar/MiniShopItem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/foundation/InfoNote.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {
namespace {

void Show(const sf::Handle<sf::GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}

template <class T>
void Show(const sf::Handle<T>& h, bool on) {
    if (auto* c = h.Get()) c->gameObject().SetActive(on);
}

template <class T>
bool Shown(const sf::Handle<T>& h) {
    auto* c = h.Get();
    return c && c->gameObject().ActiveSelf();
}

}  // namespace

// The card's entry in the save lists, which start at SpecialIndexOneDiamonds: with that at 5, card
// 7 uses entry 2. The result is -1 for a card below that index and before Setup has loaded the
// data. With 0 or more, callers may use skins, skinData and that entry of both lists unchecked.
int Item::K() {
    if (!skins || !skinData) return -1;
    const int k = Index - skins->SpecialIndexOneDiamonds;
    if (k < 0) return -1;
    // The load grows both lists; a list changed since (or a longer table) is grown here.
    const size_t need = static_cast<size_t>(k) + 1;
    if (skinData->ItemAdWatched.size() < need) skinData->ItemAdWatched.resize(need, 0);
    if (skinData->DiamondBuy.size() < need) skinData->DiamondBuy.resize(need, false);
    return k;
}

void Item::Setup() {
    skins = &engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    if (auto* saver = DataSaver::Instance(engine())) skinData = &saver->Saver.SkinsData;
    DiamondAdOff();
    const int k = K();
    if (k < 0) return;
    const size_t kk = static_cast<size_t>(k);
    // The video button stays visible only when the diamond sale is done and the count is 0 or 1;
    // an open diamond sale hides it again.
    if (Index >= skins->StartIndexAdAndDiamond && skinData->ItemAdWatched[kk] <= 1) {
        Show(adBttn, true);
        if (!skinData->DiamondBuy[kk]) {
            Show(diamondBttn, true);
            Show(adBttn, false);
        }
    }
    if (!skinData->DiamondBuy[kk]) {
        // A card that is still locked gets its discount mark later, from Unlock.
        if (!IsLocked()) Show(discount, true);
        Show(diamondBttn, true);
        const auto& prices = skins->DiamondPrice;
        // Entries past the end of the price list repeat its last price: with 3 prices, entry 4
        // costs prices[2].
        diamondPrice = kk < prices.size() ? prices[kk] : (prices.empty() ? 0 : prices.back());
        if (auto* t = diamondLabel.Get()) t->text = sf::Format("{0}", diamondPrice);
    }
    if (auto* b = diamondBttn.Get()) diamondClick = b->onClick.Subscribe([this] { BuyDiamond(); });
    if (auto* b = adBttn.Get()) adClick = b->onClick.Subscribe([this] { AdRequest(); });
}

void Item::OnDestroy() {
    diamondClick.Reset();
    adClick.Reset();
    HandOverOwed();
}

void Item::OnQuit() { HandOverOwed(); }

// A dragon still owed when the hangar closes (or the game quits) goes into the save's
// owed list, which the field places at its next start.
void Item::HandOverOwed() {
    auto* saver = DataSaver::Instance(engine());
    const int k = K();
    // OnQuit and OnDestroy can both get here, so the first hand-over clears owed and the second
    // does nothing. The video is counted here because PayOwed will not run for this dragon.
    if (!owed || !saver || k < 0) return;
    owed = false;
    skinData->ItemAdWatched[static_cast<size_t>(k)] += 1;
    MergeController::Owe(saver->Saver.CellData, Index);
}

bool Item::IsLocked() const {
    auto* l = lockBttn.Get();
    return l && l->ActiveSelf();
}

bool Item::DiamondOffered() const { return Shown(diamondBttn); }
bool Item::AdOffered() const { return Shown(adBttn); }

void Item::Lock() {
    if (auto* im = SkinImage.Get()) im->color = sf::Color::Rgba8(255, 255, 255, 0);
    Show(lockBttn, true);
    Show(unlockBttn, false);
}

void Item::Unlock() {
    if (auto* im = SkinImage.Get()) im->color = sf::Color::White();
    const int k = K();
    // Depends on Setup having run: until then K gives -1 and the discount mark is left alone.
    if (k >= 0 && !skinData->DiamondBuy[static_cast<size_t>(k)]) Show(discount, true);
    Show(lockBttn, false);
    Show(unlockBttn, true);
}

void Item::DiamondAdOff() {
    Show(adBttn, false);
    Show(diamondBttn, false);
    Show(discount, false);
}

void Item::BuyDiamond() {
    MiniShop* owner = miniShop.Get();
    ShopController* shop = owner ? owner->Shop() : nullptr;
    const int k = K();
    if (!shop || k < 0) return;
    auto* wallet = Wallet::Of(engine());
    // The balance is checked first, then the room on the field, and only then are diamonds spent,
    // so a full field costs the player nothing.
    if (!wallet || !wallet->Diamonds().CanSpend(diamondPrice)) {
        owner->NotEnoughDiamond.Raise(InfoKind::NotEnoughDiamond);
        return;
    }
    if (shop->CheckCellsIsBusy()) return;
    if (!wallet->Diamonds().Spend(WalletSource::MiniShopDragon, diamondPrice)) return;
    sf::Log::Info("mini shop: a level {} dragon for {} diamonds", Index + 1, diamondPrice);
    const int row = Index % std::max(skins->Count(), 1);
    // Raised before the offer is closed. MiniShop answers this event with Buy, which can unlock a
    // card and show its discount mark, so DiamondAdOff has to come afterwards.
    shop->BuySkin.Raise(Index, skins->Skins[static_cast<size_t>(row)]);
    owner->BuyInfo.Raise(InfoKind::Buy);
    auto& bought = skinData->DiamondBuy;
    const size_t kk = static_cast<size_t>(k);
    // K is 0 for this card, hence entry 0. It returns before the step that would show the video
    // button.
    if (Index == skins->SpecialIndexOneDiamonds && !bought[0]) {
        DiamondAdOff();
        bought[0] = true;
        return;
    }
    if (Index == skins->SpecialIndexTwoDiamonds) {
        // Sold twice for diamonds: the first purchase leaves the offer up.
        if (!skinData->DiamondSpecialItemBuy) {
            skinData->DiamondSpecialItemBuy = true;
        } else if (!bought[kk]) {
            bought[kk] = true;
            DiamondAdOff();
        }
        return;
    }
    DiamondAdOff();
    if (Index >= skins->StartIndexAdAndDiamond) Show(adBttn, true);
    bought[kk] = true;
}

void Item::AdRequest() {
    MiniShop* owner = miniShop.Get();
    ShopController* shop = owner ? owner->Shop() : nullptr;
    // A dragon still owed blocks another video, and a busy field stops the request before the
    // player has watched anything.
    if (!shop || owed || shop->CheckCellsIsBusy()) return;
    if (auto* ads = Ads::Of(engine())) ads->SetPlacement(sf::Format("get_{0}_dragon", Index));
    ShowReward();
}

void Item::ShowReward() {
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    isReward = true;
    // The callback holds a handle instead of this, because the card may be destroyed while the
    // video runs.
    sf::Handle<Item> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        if (auto* item = self.Get()) item->ReceivedReward(false);
    });
}

void Item::ReceivedReward(bool) {
    // One request pays once: a repeated callback finds the flag already cleared.
    if (!isReward) return;
    isReward = false;
    owed = true;
    // The button comes back when Setup next runs with the count still at 1 or less.
    Show(adBttn, false);
    MiniShop* owner = miniShop.Get();
    ShopController* shop = owner ? owner->Shop() : nullptr;
    // A gift may have taken the last cell during the video: the dragon waits for one.
    if (shop && !shop->HasFreeCell()) {
        InfoNote::Show(note, InfoKind::Hangar);
        return;
    }
    // Without a shop this returns at once, and the dragon stays owed until HandOverOwed.
    PayOwed();
}

void Item::PayOwed() {
    MiniShop* owner = miniShop.Get();
    ShopController* shop = owner ? owner->Shop() : nullptr;
    const int k = K();
    // MiniShop::Update calls this on every frame while a dragon is owed, so it must give up
    // quietly, with nothing changed, until a cell is free.
    if (!owed || !shop || k < 0 || !shop->HasFreeCell()) return;
    owed = false;
    skinData->ItemAdWatched[static_cast<size_t>(k)] += 1;
    sf::Log::Info("mini shop: a level {} dragon for a video", Index + 1);
    const int row = Index % std::max(skins->Count(), 1);
    shop->BuySkin.Raise(Index, skins->Skins[static_cast<size_t>(row)]);
    GameTools::AndroidToast(engine(), "获得萌龙！");
}

}  // namespace skyfang
