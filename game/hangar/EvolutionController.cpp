/*
 * Offers, after some shop purchases, to replace the bought dragon with one minLevel levels higher
 * in return for a rewarded ad. ActivateEvolution stores the offer and opens the panel; the reward
 * button leads through ShowReward to ReceivedReward, and Pay places the dragon. Two flags carry
 * the state: isReward marks a request not yet answered, owed a reward earned but not yet placed.
 * Pay is tried again from the button and from Update until a cell is there, and a debt left at the
 * end moves to the save.
 */
#include "game/hangar/EvolutionController.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/Cell.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/foundation/InfoNote.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/hangar/CellsController.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

void EvolutionController::OnStart() {
    skins = &engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    if (auto* saver = DataSaver::Instance(engine())) skinData = &saver->Saver.SkinsData;
    // The outcome event comes after the shop's own handling of the request, so the
    // dragon it names is the one this request created.
    if (auto* s = shopController.Get()) s->Purchased.Add(this, &EvolutionController::ActivateEvolution);
    if (auto* b = close.Get()) closeClick = b->onClick.Subscribe([this] { Close(); });
    if (auto* b = reward.Get())
        rewardClick = b->onClick.Subscribe([this] {
            // A reward already earned but still without a cell is paid by the same button, with no
            // second ad.
            if (owed) {
                Pay();
                return;
            }
            if (auto* ads = Ads::Of(engine())) ads->SetPlacement("evolution");
            ShowReward();
        });
    if (auto* p = panelEvolution.Get()) p->SetActive(false);
}

void EvolutionController::OnQuit() { HandOverOwed(); }

// An evolved dragon still owed when the hangar closes (or the game quits) goes into the
// save's owed dragons, placed at the next start.
void EvolutionController::HandOverOwed() {
    auto* saver = DataSaver::Instance(engine());
    if (!owed || !saver) return;
    // Cleared before the debt is handed over, so OnQuit followed by OnDestroy does not owe the
    // same dragon twice.
    owed = false;
    MergeController::Owe(saver->Saver.CellData, offerIndex + minLevel);
}

void EvolutionController::OnDestroy() {
    HandOverOwed();
    if (auto* s = shopController.Get()) s->Purchased.Remove(this, &EvolutionController::ActivateEvolution);
    rewardClick.Reset();
    closeClick.Reset();
}

bool EvolutionController::PanelOpen() const {
    auto* p = panelEvolution.Get();
    return p && p->ActiveSelf();
}

void EvolutionController::ActivateEvolution(int index, bool cellWasFree, sf::GameObject* bought) {
    const float r = engine().random().Value();
    // A purchase whose draw is above chance only counts towards the next offer: with chance at
    // 0.2, a draw of 0.5 adds one to tapCount and ends here.
    if (r > chance) {
        tapCount += 1;
        return;
    }
    // The evolved level must be within IndexSkin: with minLevel 2, a bought index 3 needs at least
    // 5. At least five purchases must also have lost the draw since the last offer. A refusal here
    // keeps tapCount, so a later winning draw can still use it.
    if (!skinData || !cellWasFree || skinData->IndexSkin < index + minLevel || tapCount < 5) return;
    // An offer already up (or a reward owed) keeps its own request.
    if (PanelOpen() || isReward || owed) return;
    tapCount = 0;
    offerIndex = index;
    offerDragon = bought;
    const int n = skins ? std::max(static_cast<int>(skins->DragonsIcon.size()), 1) : 1;
    auto* g = engine().Get<sf::Graphics>();
    auto icon = [&](int i) -> const sf::Sprite* {
        if (!g || !skins || skins->DragonsIcon.empty()) return nullptr;
        // The index wraps at the end of the list: with 10 icons, 11 shows icon 1.
        return g->Sprites().Find(skins->DragonsIcon[static_cast<size_t>(i % n)]);
    };
    // Shown levels count from 1: index 3 with minLevel 2 reads 4 and 6.
    if (auto* t = levelFirstDragon.Get()) t->text = sf::Format("{0}", index + 1);
    if (auto* t = levelSecondDragon.Get()) t->text = sf::Format("{0}", index + minLevel + 1);
    if (auto* im = firstDragon.Get()) im->sprite = icon(index);
    if (auto* im = secondDragon.Get()) im->sprite = icon(index + minLevel);
    StartRoutine(OpenLater());
}

sf::Routine EvolutionController::OpenLater() {
    co_await sf::Wait(0.1f);
    auto* offer = rewardPanel.Get();
    // Checked after the wait, as the reward panel may have opened meanwhile. The offer is then
    // dropped unseen, with tapCount already back at 0.
    if (offer && offer->ActiveInHierarchy()) co_return;
    if (auto* p = panelEvolution.Get()) {
        if (auto* w = p->GetComponent<ModalWindow>()) w->Open();
        else p->SetActive(true);
    }
}

void EvolutionController::ShowReward() {
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    // Set before the call, so that an answer arriving at once passes the test in ReceivedReward.
    isReward = true;
    // The answer may come after this controller is destroyed, so the callback holds a handle and
    // does nothing when it is empty.
    sf::Handle<EvolutionController> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        if (auto* e = self.Get()) e->ReceivedReward();
    });
}

void EvolutionController::ReceivedReward() {
    // A repeated callback for one request finds the flag cleared and grants nothing more.
    if (!isReward) return;
    isReward = false;
    owed = true;
    Pay();
}

// Whether the evolved dragon has a cell: the one its own bought dragon frees, else a free one.
bool EvolutionController::CellForEvolved() const {
    auto* bought = offerDragon.Get();
    auto* m = bought ? bought->GetComponent<Merge>() : nullptr;
    // The bought dragon counts only while it stands on a cell and is not merging. Pay makes the
    // same test before it takes the dragon away; the two must agree, or Pay could go on without a
    // cell.
    if (m && !m->Destroyed() && !m->IsMerging() && m->cell) return true;
    auto* saver = DataSaver::Instance(engine());
    return saver && CellsController::FirstFreeCell(saver->Saver.CellData);
}

void EvolutionController::Pay() {
    if (!owed) return;
    // Nothing has been changed yet, so the debt, the offer and the panel stay as they are for
    // another try.
    if (!CellForEvolved()) {
        InfoNote::Show(note, InfoKind::Hangar);
        return;
    }
    owed = false;
    if (auto* p = panelEvolution.Get()) p->SetActive(false);
    if (auto* bought = offerDragon.Get()) {
        auto* m = bought->GetComponent<Merge>();
        if (m && !m->Destroyed() && !m->IsMerging() && m->cell) {
            Cell* cell = m->cell;
            sf::Log::Info("hangar: evolution takes back a level {} dragon", m->Index + 1);
            // Freed ahead of BuySkin below, since on a full field this is the only cell the
            // evolved dragon can take.
            cell->IsBusy = false;
            if (auto* merge = mergeController.Get()) merge->ViewOf(*cell).CurrentModel = {};
            // Cut before the destroy, so the old dragon no longer refers to a cell that the new
            // one may take.
            m->cell = nullptr;
            engine().Destroy(*bought);
        }
    }
    offerDragon = {};
    if (auto* mc = mergeController.Get()) mc->BuySkin(offerIndex + minLevel, "");
    GameTools::RewardToast(engine());
}

void EvolutionController::Close() {
    // Only hides the panel: isReward stays set, so a reward that arrives after closing still
    // counts.
    if (auto* p = panelEvolution.Get()) p->SetActive(false);
}

// An owed reward closed away is paid as soon as a cell frees.
void EvolutionController::Update() {
    // While the panel is open, payment is left to its button. The cell is tested here first
    // because Pay would otherwise raise the no-space note on each frame of waiting.
    if (owed && !PanelOpen() && CellForEvolved()) Pay();
}

}  // namespace skyfang
