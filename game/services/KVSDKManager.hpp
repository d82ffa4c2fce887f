#pragma once
// The bridge to the publisher SDK: one persistent object named "KVSDKManager" (the
// name the SDK reports to). It forwards ad requests to the SDK's proxy class through
// the Java bridge, with a 2 s cool-down on rewarded requests and 60 s on interstitials,
// and receives the SDK's JSON reports on "ReceiveSdkMessage".
//
// The reward contract: a screen calls ShowReward("1", callback). The callback becomes
// the one pending RewardAction (a later request replaces it); it runs on the main
// thread each time the SDK reports "onReward" until the next request, and never on a
// failure. Each delivered reward also counts the two watch-ads task counters. A
// callback must check that its screen still exists (capture a Handle, not a pointer).
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "game/services/Message.hpp"

namespace skyfang {

class KVSDKManager : public sf::Component {
public:
    static constexpr const char* ObjectName = "KVSDKManager";
    static constexpr float InterstitialCooldown = 60;
    static constexpr float RewardCooldown = 2;

    // The last created bridge; null when none lives.
    static KVSDKManager* Instance() { return instance.Get(); }

    std::function<void()> RewardAction;
    // Raised after each delivered reward (after RewardAction ran), for what must know
    // that a video was watched without paying anything itself (the interstitial pacing).
    sf::Event<> RewardDelivered;
    Message message;
    float current = InterstitialCooldown;
    bool ShowInterstitialCd = false;
    float RewardAdcurrent = RewardCooldown;
    bool showRewardAdCd = false;
    // The phone's back key hands over to the SDK's "exitGame"; off on the desktop.
#ifdef __ANDROID__
    bool backKeyExits = true;
#else
    bool backKeyExits = false;
#endif

    void ShowReward(const std::string& position, std::function<void()> AdRewardEvent);
    void ShowInterstitial(const std::string& position);
    void ShowBanner(const std::string& position);
    void ShowFullReward(const std::string& position);
    void GameQuit();
    // A report of the SDK (JSON of Message).
    void ReceiveSdkMessage(const std::string& json);
    // Adds 500 diamonds with its toast; only the SDK may call it by name.
    void GetDiamonds();
    bool HasProxyClass() const { return static_cast<bool>(androidClass); }

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    void DeliverReward();
    void Cooldowns(float dt);

    static inline sf::Handle<KVSDKManager> instance;
    sf::JavaClass androidClass;
};

}  // namespace skyfang
