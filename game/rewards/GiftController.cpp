#include "game/rewards/GiftController.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/CellViews.hpp"
#include "game/save/CellData.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/config/GiftSettings.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/rewards/Gift.hpp"
#include "game/services/Ads.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

void GiftController::OnStart() {
    giftSettings = &engine().resources().Load<GiftSettings>(GiftSettings::Resource);
    if (auto* saver = DataSaver::Instance(engine())) cellData = &saver->Saver.CellData;
    if (auto* b = closeWindow.Get()) closeClick = b->onClick.Subscribe([this] { NoThanks(); });
    if (auto* b = rewardBttn.Get())
        rewardClick = b->onClick.Subscribe([this] {
            if (auto* ads = Ads::Of(engine())) ads->SetPlacement("gift");
            isReward = true;
            ShowReward();
        });
    // The time towards the next super gift is hangar time: it carries over visits (and
    // runs), so a player who goes off to short matches still gets super gifts.
    currentTime = std::clamp(engine().prefs().GetFloat(TimerKey, 0), 0.0f, giftSettings->Interval);
    StartRoutine(QueueCheck());
}

// The quit writes the preferences before the scenes go: the timer is set in them at
// every pause and at the quit too, not only when the hangar closes.
void GiftController::OnAppPause(bool) { engine().prefs().SetFloat(TimerKey, currentTime); }
void GiftController::OnQuit() { engine().prefs().SetFloat(TimerKey, currentTime); }

void GiftController::OnDestroy() {
    engine().prefs().SetFloat(TimerKey, currentTime);
    rewardClick.Reset();
    closeClick.Reset();
}

// The level trails the best dragon by MinLevel and stops at 0: with MinLevel 5, index 7 gives 2
// and index 3 gives 0.
int GiftController::GiftLevel() const {
    auto* saver = DataSaver::Instance(engine());
    const int index = saver ? saver->Saver.SkinsData.IndexSkin : 0;
    return std::max(index - (giftSettings ? giftSettings->MinLevel : 5), 0);
}

// Returns a pointer into the saved cell list, which a Gift then keeps, so the list must not move
// its cells while gifts exist.
Cell* GiftController::FirstFreeCell() const {
    if (!cellData) return nullptr;
    for (auto& c : cellData->Cells)
        if (c.IsOpen && !c.IsBusy) return &c;
    return nullptr;
}

// Must use the same test as FirstFreeCell, because QueueCheck relies on this count to know how
// many gifts can be placed.
int GiftController::FreeCells() const {
    if (!cellData) return 0;
    return static_cast<int>(std::count_if(cellData->Cells.begin(), cellData->Cells.end(),
                                          [](const Cell& c) { return c.IsOpen && !c.IsBusy; }));
}

std::vector<Gift*> GiftController::Gifts() const {
    std::vector<Gift*> out;
    for (auto& h : gifts)
        if (auto* g = h.Get(); g && !g->Destroyed()) out.push_back(g);
    return out;
}

void GiftController::SetTapSuperGift(Gift* g) {
    tapSuperGift = g;
    if (!g) return;
    if (auto* icon = dragonIcon.Get()) {
        const auto& skins = engine().resources().Load<SkinsTable>(SkinsTable::Resource);
        const size_t level = static_cast<size_t>(GiftLevel());
        auto* graphics = engine().Get<sf::Graphics>();
        if (graphics && level < skins.DragonsIcon.size()) icon->sprite = graphics->Sprites().Find(skins.DragonsIcon[level]);
    }
    if (auto* w = giftWindow.Get()) w->Open();
}

Gift* GiftController::CreateGift(bool isSuperGift) {
    Cell* cell = FirstFreeCell();
    if (!cell) {
        if (typeGiftList.size() < maxQueued) typeGiftList.push_back(isSuperGift);
        // The cap is the design (a field left full for hours), not a fault: told, not warned.
        else sf::Log::Info("gifts: {} gifts already wait for a cell; one more is dropped", typeGiftList.size());
        return nullptr;
    }
    // The hangar puts the gift's dragon on the first free cell: this one.
    if (BuySkin) BuySkin(GiftLevel());
    sf::GameObject* box = engine().Instantiate(isSuperGift ? superGift : simpleGift, cell->CellGO, sf::Quat::Identity());
    auto* gift = box ? box->GetComponent<Gift>() : nullptr;
    if (!gift) {
        sf::Log::Error("gifts: box template '{}' makes no Gift", isSuperGift ? superGift : simpleGift);
        return nullptr;
    }
    gift->giftController = *this;
    CellViews* views = CellViews::Of(engine());
    gift->SetValue(*cell, views && cellData ? &views->At(cellData->IndexOf(*cell)) : nullptr, isSuperGift);
    cell->IsBusy = true;
    gift->ShowWindow = !isSuperGift;
    std::erase_if(gifts, [](const sf::Handle<Gift>& h) { return !h.Get(); });
    gifts.emplace_back(gift);
    return gift;
}

void GiftController::Update() {
    if (!giftSettings) return;
    currentTime += engine().time().deltaTime;
    if (currentTime < giftSettings->Interval) return;
    // Restarts even when no cell is free, so a missed timer gift is skipped; calling CreateGift
    // regardless would put it in the queue.
    currentTime = 0;
    // A timer gift only comes to a free cell; a full field waits for the next one.
    if (FirstFreeCell()) CreateGift(true);
}

sf::Routine GiftController::QueueCheck() {
    co_await sf::Wait(3);
    for (;;) {
        // Counted once per frame and lowered for each attempt, so the inner loop ends even if
        // CreateGift fails to fill a cell or puts the gift back in the queue.
        int free = FreeCells();
        while (free > 0 && !typeGiftList.empty()) {
            const bool isSuper = typeGiftList.front();
            typeGiftList.pop_front();
            CreateGift(isSuper);
            --free;
        }
        co_await sf::NextFrame();
    }
}

void GiftController::ShowReward() {
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    sf::Handle<GiftController> self(*this);
    sdk->ShowReward("1", [self] {
        if (auto* c = self.Get()) c->ReceivedReward(false);
    });
}

void GiftController::ReceivedReward(bool) {
    if (!isReward) return;
    if (Gift* g = TapSuperGift()) {
        if (auto* w = giftWindow.Get()) w->Close();
        g->DestroyWithDragon();
        tapSuperGift = {};
    }
    for (int i = 0; i < (giftSettings ? giftSettings->GiftCount : 5); ++i) CreateGift(false);
    isReward = false;
    if (auto* saver = DataSaver::Instance(engine())) saver->Saver.TaskData.GetEggsAchievement += 1;
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayCue("Reward");
    GameTools::RewardToast(engine());
}

void GiftController::NoThanks() {
    Gift* g = TapSuperGift();
    if (auto* w = giftWindow.Get()) w->Close();
    if (!g) return;
    // Copied out before the box is destroyed, because the routine needs the cell afterwards.
    Cell* cell = g->cell;
    g->DestroyWithDragon();
    tapSuperGift = {};
    // The freed cell is taken by the one ordinary gift a moment later.
    if (cell) cell->IsBusy = true;
    // Until the routine resumes, the busy mark keeps the queue and the timer from taking this
    // cell.
    StartRoutine(FreeAndReplace(cell));
}

sf::Routine GiftController::FreeAndReplace(Cell* cell) {
    co_await sf::Wait(0.001f);
    // Must be cleared before CreateGift, or on an otherwise full field the replacement would be
    // queued. CreateGift takes the first free cell, which can be an earlier one than this.
    if (cell) cell->IsBusy = false;
    CreateGift(false);
}

}  // namespace skyfang
