/*
 * Passes ad requests to static methods of a Java class and turns the JSON reports that come back
 * into rewards. ShowReward stores its callback in RewardAction; payment comes later, when
 * ReceiveSdkMessage reads a reward report and DeliverReward runs what is stored. Update advances
 * the two timers that reopen rewarded and interstitial requests. Without the Java class no request
 * goes out, and only ShowReward answers, with a toast.
 */
#include "game/services/KVSDKManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/MessageReceiver.hpp"
#include "engine/platform/SdkSettings.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/services/Constants.hpp"

namespace skyfang {

void KVSDKManager::OnCreate() {
    instance = *this;
    if (auto* bridge = engine().Get<sf::JavaBridge>()) androidClass = bridge->FindClass(Constants::JAVA_CLASS(engine()));
    // Only a root object is kept across scene changes here; a parented one shares its parent's
    // life.
    if (!gameObject().transform().Parent()) engine().scenes().DontDestroyOnLoad(gameObject());
    const auto& settings = engine().resources().Load<sf::SdkSettings>("Settings/Sdk");
    sf::MessageReceiver::Of(gameObject()).On(settings.callbackMethod, *this,
                                              [this](const std::string& text) { ReceiveSdkMessage(text); });
    sf::MessageReceiver::Of(gameObject()).On("GetDiamonds", *this, [this](const std::string&) { GetDiamonds(); });
}

void KVSDKManager::OnDestroy() {
    // A newer bridge may have taken over instance, so only the current holder clears it.
    if (instance.Get() == this) instance = {};
    RewardAction = nullptr;
}

void KVSDKManager::ShowReward(const std::string& position, std::function<void()> AdRewardEvent) {
    // A request during the cool-down is dropped with its callback; the earlier RewardAction stays
    // pending.
    if (showRewardAdCd) return;
    RewardAdcurrent = 0;
    showRewardAdCd = true;
    RewardAction = std::move(AdRewardEvent);
    if (!androidClass) {
        GameTools::AndroidToast(engine(), "暂无广告！");
        return;
    }
    androidClass.CallStatic(Constants::JAVA_FUNCTION_SHOW_REWARD, position);
}

void KVSDKManager::ShowInterstitial(const std::string& position) {
    // Tested before the timer restarts, so a missing proxy class starts no cool-down, unlike in
    // ShowReward.
    if (ShowInterstitialCd || !androidClass) return;
    current = 0;
    ShowInterstitialCd = true;
    sf::Log::Debug("插屏");
    androidClass.CallStatic(Constants::JAVA_FUNCTION_SHOW_INTERSTITIAL, position);
}

void KVSDKManager::ShowBanner(const std::string& position) {
    if (androidClass) androidClass.CallStatic(Constants::JAVA_FUNCTION_SHOW_BANNER, position);
}

void KVSDKManager::ShowFullReward(const std::string& position) {
    if (androidClass) androidClass.CallStatic(Constants::JAVA_FUNCTION_SHOW_FULLREWARD, position);
}

void KVSDKManager::GameQuit() {
    if (androidClass) androidClass.CallStatic(Constants::JAVA_FUNCTION_EXIT_GAME);
}

void KVSDKManager::ReceiveSdkMessage(const std::string& json) {
    auto parsed = Message::Parse(json);
    if (!parsed) {
        sf::Log::Warn("SDK report is not a JSON object; ignored: {}", json.substr(0, 200));
        return;
    }
    message = std::move(*parsed);
    // Other reports, failures included, are only kept in message.
    if (message.function == Constants::JAVA_CALLBAK_FUNCTION_ON_AD_REWARD) DeliverReward();
}

// The order matters to listeners: the callback has paid and the counters are raised before
// RewardDelivered fires.
void KVSDKManager::DeliverReward() {
    // A copy: the callback may make a new request, which replaces RewardAction.
    if (auto action = RewardAction) action();
    if (auto* saver = DataSaver::Instance(engine())) {
        saver->Saver.TaskData.WatchAdsAchievement = sf::SaturatingAdd(saver->Saver.TaskData.WatchAdsAchievement, 1);
        saver->Saver.TaskData.WatchAdsDaily = sf::SaturatingAdd(saver->Saver.TaskData.WatchAdsDaily, 1);
    }
    RewardDelivered.Raise();
}

void KVSDKManager::GetDiamonds() {
    if (auto* wallet = Wallet::Of(engine())) wallet->Diamonds().Earn(WalletSource::Purchase, 500);
    GameTools::AndroidToast(engine(), "获得500钻石！");
}

void KVSDKManager::Update() {
    auto* input = engine().Get<sf::Input>();
    if (backKeyExits && input && input->KeyPressed(sf::Key::Escape)) GameQuit();
    Cooldowns(engine().time().deltaTime);
}

// The flag clears on the frame after the timer is full: with dt 0.5 a rewarded request's timer
// reaches 2 on the fourth frame, and the fifth reopens requests.
void KVSDKManager::Cooldowns(float dt) {
    if (current < InterstitialCooldown) current += dt;
    else {
        current = InterstitialCooldown;
        ShowInterstitialCd = false;
    }
    if (RewardAdcurrent < RewardCooldown) RewardAdcurrent += dt;
    else {
        RewardAdcurrent = RewardCooldown;
        showRewardAdCd = false;
    }
}

}  // namespace skyfang
