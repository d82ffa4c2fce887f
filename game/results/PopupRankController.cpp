/*
 * Waits half a second, then compares the saved rank level with five thresholds and queues a pop-up
 * for each one reached whose flag is still unset. Setting the flag in the saver's data keeps it
 * from being queued again.
 */
#include "game/results/PopupRankController.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

void PopupRankController::OnStart() { StartRoutine(Announce()); }

void PopupRankController::OnDestroy() { closes.clear(); }

sf::Routine PopupRankController::Announce() {
    co_await sf::Wait(0.5f);
    auto* saver = DataSaver::Instance(engine());
    if (!saver) co_return;
    Data& data = saver->Saver;
    const int level = data.Star.CurrentLevel;
    // The window handle is captured by copy, because the click comes after this routine has ended.
    auto bind = [this](sf::Handle<sf::Button>& b, sf::Handle<ModalWindow>& w) {
        if (auto* button = b.Get())
            closes.push_back(button->onClick.Subscribe([w] {
                if (auto* p = w.Get()) p->Close();
            }));
    };
    auto announce = [&](bool& flag, int threshold, sf::Handle<ModalWindow>& w, sf::Handle<sf::Button>& b) {
        // Bound before the early return, so the button closes its window even when nothing is
        // announced now.
        bind(b, w);
        if (flag || level < threshold) return;
        if (auto* p = w.Get()) p->Queue();
        flag = true;
    };
    // Calls run in queue order: at level 3 with the default thresholds and no flags set, second
    // map, third map, speed booster.
    announce(data.UnlockSecondMap, rankSecondLevel, popupSecondPanel, popupSecondPanelBttn);
    announce(data.UnlockThirddMap, rankThirdLevel, popupThirdPanel, popupThirdPanelBttn);
    announce(data.UnlockSpeedBooster, rankSpeedBoosterLevel, popupSpeedBoosterPanel, popupSpeedBoosterPanelBttn);
    announce(data.UnlockImmunutyBooster, rankImmunityBoosterLevel, popupImmunityBoosterPanel,
             popupImmunityBoosterPanelBttn);
    announce(data.UnlockDoubleBooster, rankDoubleBoosterLevel, popupDoubleBoosterPanel, popupDoubleBoosterPanelBttn);
}

}  // namespace skyfang
