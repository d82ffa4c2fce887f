#pragma once
// The persistent ad service object ("Ads" template, kept across scene loads by the
// start-up bootstrap). At start it reports "technical". When the device has no network
// it shows the no-connection notice: a card near the top with a close cross, which
// takes presses only on itself. Closed, it stays away until the network has come back
// and gone again; it goes by itself when the network comes back. Rewarded videos are asked for
// through KVSDKManager::ShowReward, never through this class (ShowRewardedAd pays
// nothing). The three events are declared for screens to listen to; nothing raises them.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace sf { class Button; }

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
    // The run's ad service (on its persistent object), or null.
    static Ads* Of(sf::Engine& engine);

    sf::Handle<sf::GameObject> noConnectionPanel;
    sf::Handle<sf::Button> noConnectionClose;

    // The notice is on screen.
    bool NoticeShown() const;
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

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void Update() override;

private:
    sf::Routine StartUp();
    bool Connected() const;

    void CloseNotice();

    bool isFirstStart = true;
    bool noticeClosed = false;  // closed by the player while this absence of network lasts
    sf::Subscription closeClick;
    bool rewardedFlag = false;
    bool rewardedShown = false;
    TaskData* taskData = nullptr;
};

}  // namespace skyfang
