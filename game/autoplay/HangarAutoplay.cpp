#include "game/autoplay/HangarAutoplay.hpp"

#include <map>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/Loader.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/autoplay/NoticeTap.hpp"
#include "game/foundation/ScreenPoint.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/services/Ads.hpp"

namespace skyfang {

void HangarAutoplay::OnStart() {
    actions = std::make_unique<HangarActions>(features, *this);
    if (auto* l = loader.Get()) loaded = l->Loaded.Subscribe([this] { coverGone = true; });
    else coverGone = true;
    StartRoutine(Think());
}

bool HangarAutoplay::FindPair(sf::Handle<Merge>& a, sf::Handle<Merge>& b) const {
    auto* mc = features.merge.Get();
    if (!mc) return false;
    std::map<int, Merge*> seen;
    for (auto* m : mc->Dragons()) {
        // A dragon hidden under a gift box can be neither picked up nor merged.
        if (m->IsMerging() || !m->cell || !m->gameObject().ActiveInHierarchy()) continue;
        auto [it, fresh] = seen.emplace(m->Index, m);
        if (fresh) continue;
        a = m;
        b = it->second;
        return true;
    }
    return false;
}

bool HangarAutoplay::CanBuy() const {
    auto* s = features.shop.Get();
    auto* saver = DataSaver::Instance(engine());
    return s && saver && s->HasFreeCell() && saver->Saver.CoinsData.TotalCoins() >= static_cast<float>(s->OfferedCost());
}

sf::Routine HangarAutoplay::Think() {
    // The loading cover takes every press while it is up.
    const double shown = engine().time().time;
    co_await sf::WaitUntil([this, shown] { return coverGone || engine().time().time - shown > coverTimeout; });
    const double start = engine().time().time;
    lastAction = start;
    auto bestLevel = [this] {
        auto* saver = DataSaver::Instance(engine());
        return saver ? saver->Saver.SkinsData.IndexSkin : 0;
    };
    const int levelAtStart = bestLevel();
    int lastLevel = levelAtStart;
    double lastLevelAt = -1e9;
    for (;;) {
        co_await sf::Wait(thinkInterval);
        if (bestLevel() > lastLevel) {
            lastLevel = bestLevel();
            lastLevelAt = engine().time().time;
        }
        // The no-connection notice covers part of the field: closed as a player would.
        if (auto* a = ads.Get(); a && TapNoticeClose(*a)) continue;
        // A window takes every press: close or use it as a player would.
        if (auto* top = ModalWindow::Top(engine())) {
            actions->Windows().Play(*top, engine().time().time);
            continue;
        }
        if (actions->Held()) {
            actions->ActWhileHeld();  // what the holding feature wants done instead
            continue;
        }
        // A new dragon goes straight to the arena, as a player tries it out; else a match
        // every playAfterSeconds keeps the rhythm. One new level a visit at most: no sprees.
        const bool stays = actions->Stays();
        const bool newLevel = playOnNewLevel && bestLevel() > levelAtStart && !stays;
        if (newLevel || engine().time().time - start >= playAfterSeconds) {
            if (auto* s = features.shop.Get(); s && s->buttonStart.Get()) {
                sf::Log::Info("hangar autoplay: play after {} merges by drag at {:.1f} s", drags, engine().time().time);
                // Tapped, not pressed: whatever covers the button on screen takes the tap.
                AutoplayTap::Tap(engine(), *s->buttonStart.Get());
                co_await sf::Wait(1.0f);
                if (s->PlayPressed()) co_return;
            }
            continue;
        }
        // A busy field still leaves room for the features now and then.
        const double sinceAction = engine().time().time - lastAction;
        if (sinceAction >= busyActionInterval && actions->TryAction()) {
            lastAction = engine().time().time;
            continue;
        }
        sf::Handle<Merge> a, b;
        if (FindPair(a, b)) {
            co_await StartRoutine(DragOnto(a, b));
            continue;
        }
        const bool lookingAtNewLevel = stays && engine().time().time - lastLevelAt < stayLevelPause;
        if (!lookingAtNewLevel && CanBuy()) {
            if (auto* button = features.shop.Get()->buyButton.Get()) AutoplayTap::Tap(engine(), *button);
            continue;
        }
        // Nothing to merge or buy: now and then one of the features' own actions.
        if (sinceAction >= actionInterval && actions->TryAction())
            lastAction = engine().time().time;
    }
}

sf::Routine HangarAutoplay::DragOnto(sf::Handle<Merge> from, sf::Handle<Merge> to) {
    auto* input = engine().Get<sf::Input>();
    sf::Vec2 p0, p1;
    if (!input || !from.Get() || !to.Get() || !ScreenOf(engine(), from.Get()->transform().Position(), p0) ||
        !ScreenOf(engine(), to.Get()->cell->CellGO, p1))
        co_return;
    input->InjectPointerDown(p0);
    co_await sf::NextFrame();
    for (int i = 1; i <= dragFrames; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(dragFrames);
        input->InjectPointerMove(p0 + (p1 - p0) * k);
        co_await sf::NextFrame();
    }
    // A physics step or two for the trigger to meet the partner before the release.
    co_await sf::Wait(0.05f);
    input->InjectPointerUp(p1);
    ++drags;
    co_await sf::Wait(0.6f);
}

}  // namespace skyfang
