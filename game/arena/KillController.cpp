/*
 * Turns kill events into a timed notice and a running count, while Update polls for the conditions
 * that must shut the notice. A kill sets both names, then starts a new tween sequence unless the
 * clock, the tween service or the panel rules it out. That sequence is kept so that a later kill
 * or the booster bar can stop it.
 */
#include "game/arena/KillController.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/TimerManager.hpp"

namespace skyfang {

void KillController::OnStart() {
    timerManager = Arena().clock;
    gameManager = Arena().manager;
    sf::Require(gameManager, "game manager", *this);
    KillUpd.Add(this, &KillController::ShowKillPanel);
    PlayerKillUpd.Add(this, &KillController::SetPlayerText);
}

void KillController::OnDestroy() {
    KillUpd.Remove(this, &KillController::ShowKillPanel);
    PlayerKillUpd.Remove(this, &KillController::SetPlayerText);
}

bool KillController::BarUp() const {
    auto* bar = boosterBar.Get();
    return bar && bar->ActiveInHierarchy();
}

void KillController::SetPanelScale(sf::Vec3 scale) {
    if (auto* panel = killPanel.Get()) panel->transform().localScale = scale;
}

void KillController::ShowKillPanel(const std::string& killer, const std::string& killed) {
    // This check comes before the names are written, so a notice's texts are not swapped while the
    // bar is up.
    if (BarUp()) return;
    if (auto* t = killerText.Get()) t->text = killer;
    if (auto* t = killedText.Get()) t->text = killed;
    auto* clock = timerManager.Get();
    auto* tweens = engine().Get<sf::Tweens>();
    auto* panel = killPanel.Get();
    if ((clock && clock->TimeIsRunningOut()) || !tweens || !panel) return;
    SetPanelScale({1, 0, 1});
    // Two live sequences would both drive the panel's height. With duration 1 a notice lasts 3 s,
    // so a second kill at 2 s makes it close at 5 s.
    if (sequence) sequence->Kill();
    sequence = tweens->NewSequence();
    sequence->Append(sf::DoScaleY(panel->transform(), 1, duration))
        .AppendInterval(duration)
        .Append(sf::DoScaleY(panel->transform(), 0, duration))
        .SetLink(*this);
}

void KillController::SetPlayerText() {
    // The count rises even with the bar up or no label set.
    ++count;
    if (auto* t = playerKillerText.Get()) t->text = sf::Format("{0}", count);
}

void KillController::Update() {
    if (BarUp() && sequence) {
        sequence->Kill();
        // Clearing the sequence makes this branch run once per notice instead of on every frame
        // the bar is up.
        sequence.reset();
        SetPanelScale({1, 0, 1});
    }
    auto* clock = timerManager.Get();
    auto* manager = gameManager.Get();
    const bool over = manager && (manager->State() == GameState::Win || manager->State() == GameState::Lose);
    if ((clock && clock->TimeIsRunningOut()) || over) {
        SetPanelScale({0, 0, 0});
        if (auto* panel = killPanel.Get()) panel->SetActive(false);
    }
}

}  // namespace skyfang
