/*
 * Counts frame time and briefly shows a window when enough has passed. Update adds to the count
 * and tries Pace while the hangar is up; a match's Win or Lose reaches Pace through a subscription
 * made at each arena or survival scene load. Pace applies the limit, restarts the count and starts
 * Loader, which shows and hides the window.
 */
#include "game/results/InterstitialController.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/arena/GameManager.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

InterstitialController* InterstitialController::Of(sf::Engine& engine) {
    // A controller that is registered but already destroyed counts as none.
    auto* c = engine.Get<InterstitialController>();
    return c && !c->Destroyed() ? c : nullptr;
}

void InterstitialController::OnCreate() { engine().services().Add<InterstitialController>(this); }

void InterstitialController::OnStart() {
    if (auto* saver = DataSaver::Instance(engine())) interstitial = &saver->Saver.InterstitialData;
    if (auto* w = window.Get()) w->SetActive(false);
    if (auto* sdk = KVSDKManager::Instance())
        rewardDelivered = sdk->RewardDelivered.Subscribe([this] { ResetCurrentTime(); });
    sceneLoaded = engine().scenes().SceneLoaded.Subscribe([this](sf::Scene& s) { SceneLoaded(s); });
    // The scene that was up before this object started.
    SceneLoaded(engine().ActiveScene());
}

void InterstitialController::OnDestroy() {
    engine().services().Remove<InterstitialController>(this);
    sceneLoaded.Reset();
    rewardDelivered.Reset();
    gameState.Reset();
}

void InterstitialController::SceneLoaded(sf::Scene& scene) {
    // The last match's subscription goes first, so one match at most is watched and none after
    // leaving for the hangar.
    gameState.Reset();
    if (!SceneOrder::IsArena(scene.BuildIndex()) && scene.BuildIndex() != SceneOrder::Survival) return;
    if (auto* gm = match.Get())
        gameState = gm->UpdGameState.Subscribe([this](GameState s) { SetButtons(s); });
}

void InterstitialController::SetButtons(GameState state) {
    if (state == GameState::Win || state == GameState::Lose) Pace();
}

void InterstitialController::CheckOnGameScene() {
    currentTimer += engine().time().deltaTime;
    if (engine().scenes().ActiveBuildIndex() != SceneOrder::Merge) return;
    Pace();
}

bool InterstitialController::Pace() {
    // Without a saver there is no record of the first window, so none is ever due.
    if (!interstitial) return false;
    if (interstitial->Initialization) {
        // With the default limits the first window needs a count of 120 and later ones 60. The
        // flag belongs to the saver's data, not to this object.
        if (currentTimer < static_cast<float>(timer)) return false;
    } else {
        if (currentTimer < static_cast<float>(firstInterTimer)) return false;
        interstitial->Initialization = true;
    }
    currentTimer = 0;
    ++shown;
    StartRoutine(Loader());
    return true;
}

sf::Routine InterstitialController::Loader() {
    if (auto* w = window.Get()) w->SetActive(true);
    co_await sf::Wait(windowSeconds);
    // Restarted again at closing, so the next interval runs from the window's end.
    currentTimer = 0;
    if (auto* w = window.Get()) w->SetActive(false);
}

}  // namespace skyfang
