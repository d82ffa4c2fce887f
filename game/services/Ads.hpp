#pragma once
// The persistent ad service object ("Ads" template, kept across scene loads by the
// start-up bootstrap). At start it reports "technical"; every frame it shows the
// no-connection panel while the device has no network. Rewarded videos are asked for
// through KVSDKManager::ShowReward, never through this class (ShowRewardedAd pays
// nothing). The three events are declared for screens to listen to; nothing raises them.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace skyfang {

struct TaskData;

class Ads : public sf::Component {
public:
    static constexpr const char* TemplateName = "Ads";
    // Registers the "Ads" template: this service with its no-connection panel, and the
    // SDK bridge object "KVSDKManager" beside it.
    static void RegisterTemplate(sf::Engine& engine);
    // What the template builds; the scene wiring adds the pacing of other rooms to it.
    static sf::GameObject& Build(sf::Scene& scene, sf::Transform* parent);

    sf::Handle<sf::GameObject> noConnectionPanel;
    std::string placement;

    sf::Event<bool> ReceivedReward;
    sf::Event<> ResetRewarded;
    sf::Event<bool> BannerOnLoaded;

    bool IsFirstStart() const { return isFirstStart; }
    void SetIsFirstStart(bool value) { isFirstStart = value; }
    void SetPlacement(const std::string& value) { placement = value; }
    // "video_ads_watch" for a rewarded video handled by the diamond screens or the wheel.
    void PlacementEventWatch(const std::string& placementName);
    void ShowInterstitial();
    void ShowRewardedAd();

    void OnStart() override;
    void Update() override;

private:
    sf::Routine StartUp();
    bool Connected() const;

    bool isFirstStart = true;
    bool rewardedFlag = false;
    bool rewardedShown = false;
    TaskData* taskData = nullptr;
};

}  // namespace skyfang
