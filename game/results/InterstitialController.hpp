#pragma once
// The pacing of the game's interstitial window, on the persistent "Ads" object: the
// first window once firstInterTimer (120) seconds have been counted since the app
// started, then at most one every timer (60) seconds. The count runs in every scene;
// the window is due on that count only while the hangar (SceneOrder::Merge) is up, and
// at the result of an arena match (Win or Lose). A due window shows for one second.
// A delivered rewarded video (KVSDKManager::RewardDelivered) restarts the count, so no
// window follows a video at once. It asks for no ad itself.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/arena/GameState.hpp"

namespace sf { class Scene; }

namespace skyfang {

class GameManager;
struct InterstitialData;

class InterstitialController : public sf::Component {
public:
    sf::Handle<sf::GameObject> window;  // shown for one second when due
    int timer = 60;
    int firstInterTimer = 120;
    static constexpr float windowSeconds = 1;
    // The pacing on its persistent object, or null.
    static InterstitialController* Of(sf::Engine& engine);
    // The match of the arena being built, set by the arena's builder; watched once its
    // scene has loaded.
    sf::Handle<GameManager> match;

    float CurrentTimer() const { return currentTimer; }
    void ResetCurrentTime() { currentTimer = 0; }
    // Windows shown since the app started.
    int Shown() const { return shown; }

    void SceneLoaded(sf::Scene& scene);
    void SetButtons(GameState state);
    void CheckOnGameScene();

    void OnCreate() override;
    void OnStart() override;
    void Update() override { CheckOnGameScene(); }
    void OnDestroy() override;

private:
    // The pacing rule; true (and the window started) when one is due.
    bool Pace();
    sf::Routine Loader();

    float currentTimer = 0;
    int shown = 0;
    InterstitialData* interstitial = nullptr;
    sf::Subscription sceneLoaded, rewardDelivered, gameState;
};

}  // namespace skyfang
