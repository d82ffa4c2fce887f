// The built-in player's look at each hangar window, by window id (HangarActions).
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/autoplay/HangarActions.hpp"
#include "game/frontend/TutorialSteps.hpp"
#include "game/hangar/EvolutionController.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/OfflineEarningsController.hpp"
#include "game/hangar/SpeedUpController.hpp"
#include "game/rewards/ChestController.hpp"
#include "game/rewards/DiamondController.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/rewards/RateUs.hpp"
#include "game/rewards/RewardController.hpp"
#include "game/rewards/SpinController.hpp"
#include "game/rewards/TaskInfo.hpp"
#include "game/rewards/Tasks.hpp"
#include "game/save/Wallet.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {
namespace {

void Press(const sf::Handle<sf::Button>& b) {
    if (auto* button = b.Get()) button->Press();
}

}  // namespace

void HangarActions::AddWindowPlayers() {
    using W = ModalWindow;
    // Economy: free diamonds, the new-level bonus, the speed-up offer, the offline earnings.
    windows.Add("DiamondShop", WindowPlayers::FirstLook([this] {
        if (auto* dc = f.diamonds.Get()) AutoplayTap::TapLive(dc->diamonds.at(0).BuyBttn.Get());
    }));
    windows.Add("MergeReward", WindowPlayers::FirstLook([this] {
        if (auto* dc = f.diamonds.Get()) AutoplayTap::TapLive(dc->rewardBttn.Get());
    }));
    // Every other speed-up is paid with diamonds while there are some.
    windows.Add("SpeedUpOffer", WindowPlayers::FirstLook([this] {
        auto* sc = f.speedUp.Get();
        if (!sc) return;
        const bool withDiamonds =
            sc->UsesLeft() % 2 == 0 && Wallet::CanSpend(owner.engine(), Currency::Diamonds, sc->diamondPrice);
        AutoplayTap::TapLive(withDiamonds ? sc->diamondsBttn.Get() : sc->speedUpBttn.Get());
    }));
    // The video first; claimed as it is when none comes.
    windows.Add("OfflineEarnings", WindowPlayers::FirstLook([this] {
        if (auto* oc = f.offline.Get()) AutoplayTap::TapLive(oc->rewardBttn.Get());
    }, [this](W&) {
        if (auto* oc = f.offline.Get()) AutoplayTap::TapLive(oc->justClaimBttn.Get());
    }));
    // The wheel spins while it can (free spins first), waits for a spin to end and is
    // closed when nothing is left. A free video that does not come within 30 looks (a
    // failed ad) is given up, and from then on it pays.
    windows.Add("WheelWindow", [this](W& w) {
        auto* s = f.wheel.Get();
        if (!s || s->Spinning()) return;
        if (s->RewardPending() && !wheel.freeFailed) {
            if (++wheel.waited < 30) return;
            wheel.freeFailed = true;
            return w.Close();
        }
        wheel.waited = 0;
        if (WheelFreeLeft()) {
            if (auto* b = s->rewardButton.Get()) AutoplayTap::Tap(owner.engine(), *b);
        } else if (Wallet::CanSpend(owner.engine(), Currency::Diamonds, s->priceDiamond)) {
            if (auto* b = s->diamondButton.Get()) AutoplayTap::Tap(owner.engine(), *b);
        } else {
            w.Close();
        }
    });
    // The chest's offer is opened and its rewards collected.
    windows.Add("ChestOffer", [this](W&) {
        if (auto* c = f.chest.Get()) Press(c->rewardButton);
    });
    windows.Add("ChestCoins", [this](W&) {
        if (auto* c = f.chest.Get()) Press(c->randomPanels[0].ClosePanelButton);
    });
    windows.Add("ChestDiamonds", [this](W&) {
        if (auto* c = f.chest.Get()) Press(c->randomPanels[1].ClosePanelButton);
    });
    // Coins short: the video offer when it is there, else the window is closed.
    windows.Add("NoMoneyPanel", [this](W& w) {
        auto* r = f.noMoney.Get();
        auto* button = r ? r->rewardedBttn.Get() : nullptr;
        if (button && button->interactable && !r->IsReward()) button->Press();
        else w.Close();
    });
    // The gift's video once; "no thanks" when it does not come within 30 looks.
    auto giftWaited = std::make_shared<int>(-1);
    auto giftOpening = std::make_shared<double>(-1);
    windows.Add("GiftWindow", [this, giftWaited, giftOpening](W& w) {
        auto* g = f.gifts.Get();
        if (!g) return;
        if (*giftOpening != w.OpenedAt()) {
            *giftOpening = w.OpenedAt();
            *giftWaited = -1;
        }
        if (*giftWaited < 0) {
            *giftWaited = 0;
            if (auto* b = g->rewardBttn.Get()) AutoplayTap::Tap(owner.engine(), *b);
            return;
        }
        if (g->RewardPending() && ++*giftWaited < 30) return;
        if (auto* b = g->closeWindow.Get()) AutoplayTap::Tap(owner.engine(), *b);
    });
    // What waits is claimed, tab by tab, then the window is closed.
    windows.Add("TasksWindow", [this](W& w) {
        auto* t = f.tasks.Get();
        TaskInfo* row = t ? t->FirstWaiting() : nullptr;
        if (!row) return w.Close();
        if (row->IsDaily() != (t->CurrentTab() == 0)) t->SetWindow(row->IsDaily() ? 0 : 1);
        // Pressed, not tapped: a waiting row may lie below the list's visible part.
        Press(row->shadow);
    });
    windows.Add("PanelEvolution", [this](W&) {
        if (auto* e = f.evolution.Get()) Press(e->reward);
    });
    // The built-in player never leaves the game for a browser: it says "later".
    windows.Add("RateUsWindow", [this](W&) {
        auto* r = f.rateUs.Get();
        if (auto* b = r ? r->closeWindowBttn.Get() : nullptr) AutoplayTap::Tap(owner.engine(), *b);
    });
    windows.Add("MiniShop", [this](W& w) { miniShop.Look(w); });
    windows.Add("TutorialWelcome", [this](W&) {
        auto* t = f.tutorial.Get();
        if (t && !t->tutorialSteps.empty()) Press(t->tutorialSteps[0].ButtonDone);
    });
    windows.Add("NewLevelPanel", [this](W&) {
        if (auto* m = f.merge.Get()) Press(m->closeUnlockedPanel);
    });
}

}  // namespace skyfang
