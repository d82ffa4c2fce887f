/*
 * Builds two lists of closures over the hangar's features, idle actions and holds, and runs them
 * on request. TryAction walks the actions as a ring and stops at the first that returns true; Held
 * and ActWhileHeld walk the holds in the order they were added. The closures capture this, so the
 * object must stay at its address while they are in use. The try counters tie the lists together:
 * an action raises its counter and the matching hold gives up at a limit.
 */
#include "game/autoplay/HangarActions.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/hangar/BookOfDragons.hpp"
#include "game/hangar/SpeedUpController.hpp"
#include "game/rewards/ChestController.hpp"
#include "game/rewards/DiamondController.hpp"
#include "game/rewards/Gift.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/rewards/SpinController.hpp"
#include "game/rewards/Tasks.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

HangarActions::HangarActions(const HangarFeatures& features, sf::Component& owner_)
    : f(features), owner(owner_), miniShop(features.miniShop), tutorial(features.tutorial) {
    AddActions();
    AddHolds();
    AddWindowPlayers();
}

double HangarActions::Now() const { return owner.engine().time().time; }

// After a failed free spin this stays false even with spins left in the save, so the wheel action
// then depends on the diamonds alone.
bool HangarActions::WheelFreeLeft() const {
    auto* saver = DataSaver::Instance(owner.engine());
    return !wheel.freeFailed && saver && saver->Saver.Spin.CountReward > 0;
}

// In the order a player's eye meets them; the turns start from the first.
void HangarActions::AddActions() {
    // A reward waiting in the tasks is claimed before the player goes on.
    actions.push_back([this] {
        auto* t = f.tasks.Get();
        auto* w = t ? t->window.Get() : nullptr;
        if (!t || !t->AnyWaiting() || (w && w->IsOpen())) return false;
        // Counted before the tap and whatever comes of it, because the hold on waiting rewards
        // ends by this number.
        ++taskTries;
        if (auto* b = t->openWindow.Get()) AutoplayTap::Tap(b->engine(), *b);
        return true;
    });
    // Boxes standing on the field are opened.
    actions.push_back([this] {
        auto* g = f.gifts.Get();
        if (!g) return false;
        auto boxes = g->Gifts();
        if (boxes.empty()) return false;
        ++giftTries;
        // One box a turn; the others wait until the ring comes round again.
        boxes.front()->OnShowWindow();
        return true;
    });
    // The wheel while it can spin (free spins first).
    actions.push_back([this] {
        auto* s = f.wheel.Get();
        auto* b = s ? s->openSpinPanel.Get() : nullptr;
        auto* w = s ? s->spinPanel.Get() : nullptr;
        if (!b || !b->gameObject().ActiveInHierarchy() || (w && w->IsOpen())) return false;
        // A free spin skips the wallet check; with none left the wallet must cover priceDiamond.
        if (!WheelFreeLeft() && !Wallet::CanSpend(owner.engine(), Currency::Diamonds, s->priceDiamond)) return false;
        AutoplayTap::Tap(owner.engine(), *b);
        return true;
    });
    actions.push_back([this] {
        auto* sc = f.speedUp.Get();
        auto* open = sc ? sc->speedUpBttnPanel.Get() : nullptr;
        if (!sc || sc->Running() || sc->UsesLeft() <= 0 || !open) return false;
        AutoplayTap::TapLive(open);
        return true;
    });
    // The free diamonds while the shop has some.
    actions.push_back([this] {
        auto* dc = f.diamonds.Get();
        auto* saver = DataSaver::Instance(owner.engine());
        auto* open = dc ? dc->diamondBtthShop.Get() : nullptr;
        if (!saver || !open || saver->Saver.DiamondData.CountReward <= 0) return false;
        AutoplayTap::TapLive(open);
        return true;
    });
    // The book as soon as it has news.
    actions.push_back([this] {
        auto* book = f.book.Get();
        if (!book || !book->AttentionShown()) return false;
        book->Open();
        return true;
    });
    actions.push_back([this] { return miniShop.Open(Now()); });
    // The chest when it has a moment while it flies.
    actions.push_back([this] {
        auto* chest = f.chest.Get();
        if (!chest || !chest->ChestShown()) return false;
        chest->Tap();
        return true;
    });
}

void HangarActions::AddHolds() {
    holds.push_back({[this] {
        auto* t = f.tasks.Get();
        // After 50 tries the hold lets go even if a reward still waits, so one that cannot be
        // claimed does not keep the player off the field for good.
        return t && t->AnyWaiting() && taskTries < 50;
    }, {}});
    holds.push_back({[this] {
        auto* g = f.gifts.Get();
        return g && !g->Gifts().empty() && giftTries < 200;
    }, {}});
    holds.push_back({[this] {
        auto* book = f.book.Get();
        return book && book->AttentionShown() && book->window.Get();
    }, {}});
    holds.push_back({[this] { return tutorial.Holds(Now()); }, [this] { return tutorial.Step(owner); }});
}

bool HangarActions::TryAction() {
    for (size_t tried = 0; tried < actions.size(); ++tried) {
        // With 8 actions and nextAction at 6, the fourth try is (6 + 3) % 8 = 1. The modulo also
        // brings nextAction back to 0 when the last action has left it at 8.
        const size_t i = (nextAction + tried) % actions.size();
        if (actions[i]()) {
            nextAction = i + 1;
            return true;
        }
    }
    return false;
}

bool HangarActions::Held() {
    for (auto& h : holds)
        if (h.holds()) return true;
    return false;
}

bool HangarActions::ActWhileHeld() {
    // Holds without an act are passed over, so the tutorial's step runs even when an earlier hold
    // holds too. Its result is returned as it is: a false from it does not fall through to the
    // idle actions.
    for (auto& h : holds)
        if (h.act && h.holds()) return h.act();
    return TryAction();
}

bool HangarActions::Stays() const { return tutorial.Stays(); }

}  // namespace skyfang
