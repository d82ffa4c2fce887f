/*
 * Runs a timed cycle that shows and hides the chest, and turns a tap on it into a credited reward.
 * OnStart finds the table, save and wallet, hooks up the buttons and hides the chest. A tap picks
 * coins or diamonds and opens the offer; the reward button leads through ShowAds to
 * ReceivedReward, which has RandomTresurePanel draw, credit and show the amount. indexReward ties
 * these steps together: the animation and the draw both work on the panel it names, so it must be
 * set before either runs.
 */
#include "game/rewards/ChestController.hpp"

#include <climits>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/SplineFollower.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/TreasureTable.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {
namespace {

// Draws an amount from Min to Max of one row, both ends included. With 5 rows, index 7 reads row 2
// and a negative index reads row 0; a row of 10 to 20 becomes Range(10, 21).
template <class Row>
int DrawRow(const std::vector<Row>& rows, int index, sf::Random& random) {
    // Also keeps the modulo below from dividing by zero.
    if (rows.empty()) return 0;
    const int n = static_cast<int>(rows.size());
    const auto& row = rows[static_cast<size_t>(index < 0 ? 0 : index % n)];
    // Range's upper end is exclusive; a Max of INT_MAX cannot be passed as Max + 1.
    if (row.Max == INT_MAX) return row.Min == INT_MAX ? INT_MAX : random.Range(row.Min, row.Max);
    return random.Range(row.Min, row.Max + 1);
}

}  // namespace

int ChestController::Draw(const TreasureTable& table, int indexSkin, int panel, sf::Random& random) {
    return panel == DiamondsPanel ? DrawRow(table.Diamonds, indexSkin, random) : DrawRow(table.Coins, indexSkin, random);
}

void ChestController::OnStart() {
    randomTresure = &engine().resources().Load<TreasureTable>(TreasureTable::Resource);
    if (auto* saver = DataSaver::Instance(engine())) {
        skin = &saver->Saver.SkinsData;
        wallet = Wallet::Of(engine());
    }
    for (int i = 0; i < 2; ++i)
        if (auto* b = randomPanels[static_cast<size_t>(i)].ClosePanelButton.Get())
            clicks.push_back(b->onClick.Subscribe([this, i] { ClosePanel(i); }));
    chest = gameObject().GetComponent<sf::SpriteRenderer>();
    chestCollider = gameObject().GetComponentInChildren<sf::Collider>();
    chestSpline = gameObject().GetComponent<sf::SplineFollower>();
    ChestIsActive(false);
    if (auto* b = rewardButton.Get())
        clicks.push_back(b->onClick.Subscribe([this] {
            if (auto* ads = Ads::Of(engine())) ads->SetPlacement("treasure");
            ShowAds();
        }));
    if (auto* b = closeTresurePanelButton.Get())
        clicks.push_back(b->onClick.Subscribe([this] {
            OpenWindow(randomPanel, false);
            ChestAnimationActivate(false, false);
        }));
    // ChestAnimationActivate takes its panel from indexReward, so the loop points it at each panel
    // in turn to hide both pictures.
    for (int i = 0; i < 2; ++i) {
        indexReward = i;
        ChestAnimationActivate(false, false);
    }
    indexReward = 0;
}

// The click handlers capture this, so their subscriptions must not outlive the component.
void ChestController::OnDestroy() { clicks.clear(); }

void ChestController::OpenWindow(const sf::Handle<ModalWindow>& h, bool open) {
    auto* w = h.Get();
    if (!w) return;
    if (open) w->Open();
    else w->Close();
}

// Switches picture, collider and movement together; shown records the state for Update and
// OnPointerUp.
void ChestController::ChestIsActive(bool isActive) {
    shown = isActive;
    if (auto* r = chest.Get()) r->SetEnabled(isActive);
    if (auto* c = chestCollider.Get()) c->SetEnabled(isActive);
    if (auto* f = chestSpline.Get()) f->SetEnabled(isActive);
}

void ChestController::ChestAnimationActivate(bool open, bool active) {
    auto& panel = randomPanels[static_cast<size_t>(indexReward)];
    if (auto* a = panel.Animator.Get()) {
        a->SetBool("Open", open);
        if (!open) {
            a->ResetTrigger("Open");
            a->Rebind();
        }
    }
    if (auto* c = panel.Chest.Get()) c->SetActive(active);
}

// One clock covers both the wait and the flight. With timer 20 and duration 10 the chest appears
// at 20 s, and at 30 s it hides and the clock returns to 0.
void ChestController::Update() {
    currentTime += engine().time().deltaTime;
    if (currentTime < timer) return;
    if (!shown) {
        ChestIsActive(true);
        if (auto* f = chestSpline.Get()) f->Restart(0);
    } else if (currentTime >= timer + duration) {
        ChestIsActive(false);
        currentTime = 0;
    }
}

void ChestController::OnPointerUp(sf::PointerEvent&) {
    if (shown) Tap();
}

// Ends the flight and restarts the wait. Coins or diamonds is settled here, before the video,
// because the closed chest of that panel is shown with the offer; the amount is drawn only after
// the video.
void ChestController::Tap() {
    currentTime = 0;
    ChestIsActive(false);
    OpenWindow(randomPanel, true);
    indexReward = engine().random().Value() < chanceDiamondPanelPercent ? CoinsPanel : DiamondsPanel;
    ChestAnimationActivate(false, true);
}

void ChestController::ShowAds() {
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    // Set before the video is asked for, since ReceivedReward ignores a callback that finds it
    // false.
    isCurrentReward = true;
    // The video may end after this component is gone; the handle then gives null and nothing is
    // paid.
    sf::Handle<ChestController> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        if (auto* c = self.Get()) c->ReceivedReward(false);
    });
}

void ChestController::ReceivedReward(bool) {
    // One request pays once: the flag is cleared below, so a repeated callback stops here.
    if (!isCurrentReward) return;
    RandomTresurePanel();
    currentTime = 0;
    isCurrentReward = false;
    GameTools::RewardToast(engine());
}

void ChestController::RandomTresurePanel() {
    OpenWindow(randomPanel, false);
    // Stays 0 when the table or the save is missing, so the panel then shows "+ 0".
    reward = 0;
    auto& panel = randomPanels[static_cast<size_t>(indexReward)];
    OpenWindow(panel.Window, true);
    if (randomTresure && skin) reward = Draw(*randomTresure, skin->IndexSkin, indexReward, engine().random());
    // Credited now: the panel only shows it.
    if (wallet) wallet->PurseOf(indexReward == DiamondsPanel ? Currency::Diamonds : Currency::Coins)
                    .Earn(WalletSource::Chest, reward);
    sf::Log::Info("chest: {} {} credited", reward, indexReward == DiamondsPanel ? "diamonds" : "coins");
    ChestAnimationActivate(true, true);
    if (auto* t = panel.RewardCountText.Get()) t->text = sf::Format("+ {0}", reward);
}

void ChestController::ClosePanel(int i) {
    OpenWindow(randomPanels[static_cast<size_t>(i)].Window, false);
    // The panel being closed need not be the one last tapped for, so indexReward is moved to it
    // before its chest is reset.
    indexReward = i;
    ChestAnimationActivate(false, false);
}

}  // namespace skyfang
