/*
 * Runs the hangar's dragon purchase and the start of a game. The buy button sends the offered
 * level through BuyAction to Buy, which charges the wallet, raises the price, announces the
 * dragon, advances CurrentStep and lets NewPrice append the next offer. Levels holds level numbers
 * counted from 1 and CurrentStep points at the present one, so the list must be longer than
 * CurrentStep; RepairOffer restores that at start. NewCost and the table rows are counted from 0.
 * Merges reach CheckMerge, which renews the offer.
 */
#include "game/windows/CoinsText.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/hangar/ShopController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/windows/Loader.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/hangar/CellsController.hpp"
#include "game/hangar/MergeController.hpp"

namespace skyfang {

void ShopController::OnStart() {
    auto& res = engine().resources();
    skinsController = &res.Load<SkinsTable>(SkinsTable::Resource);
    cellsSettings = &res.Load<CellsSettings>(CellsSettings::Resource);
    auto* saver = DataSaver::Instance(engine());
    // Without a save nothing below is subscribed, so both buttons stay without effect.
    if (!saver) return;
    Data& data = saver->Saver;
    wallet = Wallet::Of(engine());
    cellsData = &data.CellData;
    skinData = &data.SkinsData;
    taskData = &data.TaskData;
    rateUsData = &data.RateUsData;
    if (auto* mc = mergeController.Get()) mc->OnMerge.Add(this, &ShopController::CheckMerge);
    if (auto* b = buttonStart.Get()) playClick = b->onClick.Subscribe([this] { PressPlay(); });
    if (auto* b = buyButton.Get()) buyClick = b->onClick.Subscribe([this] { BuyBttn(OfferedLevel() - 1); });
    BuyAction.Add(this, &ShopController::Buy);
    // RepairOffer goes first: NewPrice reads the entry before CurrentStep and relies on the list
    // reaching that far.
    RepairOffer();
    NewPrice();
    UpdCostText();
}

void ShopController::OnDestroy() {
    if (auto* mc = mergeController.Get()) mc->OnMerge.Remove(this, &ShopController::CheckMerge);
    BuyAction.Remove(this, &ShopController::Buy);
    buyClick.Reset();
    playClick.Reset();
}

// A save whose offer list is shorter than its purchase count (or whose price list is
// shorter than the dragon list) is completed by the offer rule and the start prices,
// so the offer always exists.
void ShopController::RepairOffer() {
    auto& levels = skinData->Levels;
    if (skinData->CurrentStep < 0) skinData->CurrentStep = 0;
    const size_t wanted = static_cast<size_t>(skinData->CurrentStep) + 1;
    if (levels.size() >= wanted) return;
    // NextOffer continues from the previous entry, so an empty list needs a first one. With
    // CurrentStep 3 and a list of two, the loop below adds two more.
    if (levels.empty()) levels.push_back(1);
    if (levels.size() < wanted)
        sf::Log::Warn("hangar: the saved offer list has {} entries for {} purchases; completed", levels.size(),
                  skinData->CurrentStep);
    while (levels.size() < wanted)
        levels.push_back(NextOffer(levels.back(), skinData->TotalIndexSkin, *skinsController));
}

// level counts from 0 and must not be negative. Missing prices are filled with the starting price,
// or 0 past the end of the table: a list of 3 asked for level 5 grows by rows 3, 4 and 5. The
// reference holds only until the list grows again.
int& ShopController::CostOf(int level) {
    auto& cost = skinData->NewCost;
    while (cost.size() <= static_cast<size_t>(level)) {
        const size_t row = cost.size();
        cost.push_back(row < skinsController->SkinPrices.size() ? skinsController->SkinPrices[row].StartingPricing : 0);
    }
    return cost[static_cast<size_t>(level)];
}

int ShopController::OfferedLevel() const {
    if (!skinData || skinData->Levels.empty()) return 1;
    const size_t step = std::min(static_cast<size_t>(std::max(skinData->CurrentStep, 0)), skinData->Levels.size() - 1);
    return std::max(skinData->Levels[step], 1);
}

int ShopController::OfferedCost() const {
    // Wraps the same way as Buy, so the price shown is the price charged: with 30 dragons, level
    // number 31 reads row 0. This const lookup cannot grow the list; the starting price it falls
    // back to is the one CostOf would fill in.
    const int level = (OfferedLevel() - 1) % std::max(skinsController ? skinsController->Count() : 1, 1);
    const auto& cost = skinData->NewCost;
    if (static_cast<size_t>(level) < cost.size()) return cost[static_cast<size_t>(level)];
    return skinsController->SkinPrices[static_cast<size_t>(level)].StartingPricing;
}

bool ShopController::HasFreeCell() const { return cellsData && CellsController::FirstFreeCell(*cellsData); }

bool ShopController::CheckCellsIsBusy() {
    if (HasFreeCell()) return false;
    NoHangar.Raise(InfoKind::Hangar);
    return true;
}

void ShopController::Buy(int index) {
    if (!skinData) return;
    if (CheckCellsIsBusy()) {
        Purchased.Raise(index, false, nullptr);
        return;
    }
    Cell* cell = CellsController::FirstFreeCell(*cellsData);
    const int count = skinsController->Count();
    // An index past the table wraps around, 32 with 30 dragons becoming row 2, and a negative one
    // becomes 0. Purchased still carries the index as it was asked for.
    const int level = index < 0 ? 0 : (index < count ? index : index % count);
    LastIndexDragon = index;
    LastCell = cell;
    // Kept as a copy: SetNewCost changes the stored price, while the charge and the raise both
    // start from the old one.
    const int cost = CostOf(level);
    if (!wallet || !wallet->Coins().CanSpend(cost)) {
        if (auto* audio = AudioManager::Instance(engine())) audio->PlayCue("NoMoney");
        NoMoney.Raise(cost);
        Purchased.Raise(index, true, nullptr);
        return;
    }
    wallet->Coins().Spend(WalletSource::DragonPurchase, cost);
    sf::Log::Info("hangar: bought a level {} dragon for {} coins", level + 1, cost);
    if (skinData->MaxIndex < level) skinData->MaxIndex = level;
    SetNewCost(level, RaisedPrice(cost, skinsController->SkinPrices[static_cast<size_t>(level)].Multiplier));
    // Raised while the cell still counts as free, so a listener that looks for the first free cell
    // finds this one.
    BuySkin.Raise(level, skinsController->Skins[static_cast<size_t>(level)]);
    cell->IsBusy = true;
    BuyInfo.Raise(InfoKind::Buy);
    // The step moves before NewPrice, which appends only once CurrentStep has reached the end of
    // the list. The picture and texts follow after both, so they show the new offer.
    skinData->CurrentStep = sf::SaturatingAdd(skinData->CurrentStep, 1);
    NewPrice();
    UpdSkinsController();
    UpdCostText();
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayCue("Buy");
    auto* merge = mergeController.Get();
    // The model is looked up last, after the BuySkin listeners have had their turn to place it.
    Purchased.Raise(index, true, merge ? merge->ViewOf(*cell).CurrentModel.Get() : nullptr);
}

// A price of 5 at a multiplier of 1.5 gives 7.5 and becomes 8, while 3 gives 4.5 and becomes 4.
int ShopController::RaisedPrice(int price, float multiplier) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(multiplier * static_cast<float>(price)));
}

// The cap is tested on the price before the change, so the last raise may pass it.
void ShopController::SetNewCost(int level, int cost) {
    int& current = CostOf(level);
    const auto& caps = cellsSettings->ClosingPosition;
    // Level indices 0 to 4 take their cap from the cell settings when a row exists there; the
    // others use the cap computed from the price table below.
    if (level <= 4 && static_cast<size_t>(level) < caps.size()) {
        if (current < caps[static_cast<size_t>(level)].MaxCost) current = cost;
        return;
    }
    const auto& row = skinsController->SkinPrices[static_cast<size_t>(level)];
    // With a starting price of 100, a multiplier of 1.5 and a coefficient of 4 the cap is 600. A
    // price of 599 is still raised, to 898, and then stays there.
    const float cap = static_cast<float>(row.StartingPricing) * row.Multiplier *
                      static_cast<float>(skinsController->MaxCoeffForSkinsPrices);
    if (static_cast<float>(current) < cap) current = cost;
}

// While t is below MaxIndex (and above 4) the offers run from 1 to MinIndex and start over: with
// MinIndex 3, after 2 comes 3 and after 3 comes 1.
int ShopController::NextOffer(int prev, int t, const SkinsTable& skins) {
    int a = 0;
    if (t < skins.MaxIndex) {
        a = prev < skins.MinIndex ? prev : 0;
    } else {
        // From MaxIndex on the offers run over a window that moves with t. With t 12, MinIndex 3
        // and MaxIndexClosed 8, m is 4 and the upper limit 9: after 8 comes 9, and after 9 c falls
        // to 4, a becomes 5 and the offer is 6. Below MaxIndexClosed m is 0 and the round starts
        // at 1.
        const int m = std::max(t - skins.MaxIndexClosed, 0);
        const int c = prev < t - skins.MinIndex ? prev : m;
        a = (c > m || t < skins.MaxIndexClosed) ? c : m + 1;
    }
    // Early on the rule is narrower: up to t 2 the offer is 1, and with t 3 or 4 it does not go
    // above 2.
    const int b = t > 2 ? a : 0;
    return (b >= 2 && t <= 4) ? 1 : b + 1;
}

void ShopController::NewPrice() {
    if (!skinData) return;
    auto& levels = skinData->Levels;
    if (levels.empty()) {
        levels.push_back(1);
        return;
    }
    if (skinData->CurrentStep < static_cast<int>(levels.size())) return;
    // The list is not empty here, so CurrentStep is at least 1 and the index does not go below 0.
    // A list of 1, 2 with CurrentStep 2 continues from the 2.
    const int prev = levels[static_cast<size_t>(skinData->CurrentStep - 1)];
    levels.push_back(NextOffer(prev, skinData->TotalIndexSkin, *skinsController));
}

// Shortens the list by one entry so that NewPrice has room to append an offer worked out from the
// present TotalIndexSkin. With CurrentStep 2 and three entries, two remain and a third is added;
// with CurrentStep 0 and one entry the list empties and starts again at 1.
void ShopController::CheckMerge() {
    auto& levels = skinData->Levels;
    if (!levels.empty()) {
        const int last = levels.back();
        levels.erase(std::find(levels.begin(), levels.end(), last));
    }
    NewPrice();
    UpdCostText();
}

void ShopController::UpdCostText() {
    if (!skinData) return;
    const int n = OfferedLevel();
    if (auto* t = levelText.Get()) GlobalFunctions::ShowTerm(*t, "Level Short {0}", {std::to_string(n)}, sf::Format("Lv. {0}", n));
    if (auto* t = costText.Get()) CoinsText::Show(*t, static_cast<float>(OfferedCost()));
    UpdMoneyText();
}

void ShopController::UpdMoneyText() {
    if (!wallet) return;
    auto* t = moneyText.Get();
    // Update calls this every frame, so the text is rewritten only when the balance has changed.
    // shownCoins starts at -1, which lets a first balance of 0 be shown too.
    if (!t || wallet->Coins().Balance() == shownCoins) return;
    shownCoins = wallet->Coins().Balance();
    CoinsText::Show(*t, shownCoins);
}

void ShopController::UpdSkinsController() {
    const int row = (OfferedLevel() - 1) % std::max(skinsController->Count(), 1);
    UpdateSkins.Raise(skinsController->Skins[static_cast<size_t>(row)]);
}

void ShopController::PressPlay() {
    // The flag is not reset, so repeated presses load one scene and count one play.
    if (playPressed) return;
    playPressed = true;
    if (auto* loader = Loader::Of(engine())) loader->LoadScene();
    if (taskData) {
        taskData->PlayAchievement = sf::SaturatingAdd(taskData->PlayAchievement, 1);
        taskData->PlayDaily = sf::SaturatingAdd(taskData->PlayDaily, 1);
    }
    if (rateUsData) rateUsData->PlayCount = sf::SaturatingAdd(rateUsData->PlayCount, 1);
    if (auto* b = buttonStart.Get()) b->interactable = false;
}

}  // namespace skyfang
