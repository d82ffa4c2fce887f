/*
 * Checks the traffic between KVSDKManager and the advertising SDK with the Java side replaced by
 * stubs. Requests go out through the JavaBridge to handlers that just note the method name, and
 * answers come back through Report as JSON messages. Game time moves as frames are stepped, so the
 * spacing rules can be tested without real waiting. The last test starts its own game with the
 * network off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/platform/SdkSettings.hpp"
#include "engine/platform/Toast.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/services/Ads.hpp"
#include "game/services/KVSDKManager.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using namespace skyfang;

// The whole game in the consent scene, with the SDK's ad methods counted instead of shown.
struct SdkBridge : testing::Test {
    sftest::HeadlessGame game{{.ads = "fail"}};
    std::vector<std::string> calls;
    KVSDKManager* sdk = nullptr;

    void SetUp() override {
        game.LoadScene(SceneOrder::Consent);
        game.Step();
        sdk = KVSDKManager::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use sdk
        // without checking it.
        ASSERT_NE(sdk, nullptr);
        auto* bridge = game.engine().Get<sf::JavaBridge>();
        const auto& proxy = game.engine().Get<sf::PublisherSdk>()->Settings().proxyClass;
        for (const char* m : {"showRewardAd", "showInterstitialAd", "exitGame"})
            bridge->RegisterStatic(proxy, m, [this, m](const sf::JavaArgs&) {
                calls.push_back(m);
                return std::string();
            });
    }
    // Plays the SDK's answer: the message is addressed by object and method name, and one frame is
    // stepped before the caller checks the result.
    void Report(const std::string& json) {
        game.engine().Get<sf::JavaBridge>()->SendMessage("KVSDKManager", "ReceiveSdkMessage", json);
        game.Step();
    }
    size_t Count(const std::string& method) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), method)); }
    // A live reference into the save, so tests copy a counter into an int before comparing.
    TaskData& Tasks() { return DataSaver::Instance(game.engine())->Saver.TaskData; }
};

TEST_F(SdkBridge, RewardRequestsWithinTwoSecondsReachTheSdkOnce) {
    int paid = 0;
    sdk->ShowReward("1", [&] { ++paid; });
    game.StepSeconds(1.0);
    sdk->ShowReward("1", [&] { paid += 10; });
    EXPECT_EQ(Count("showRewardAd"), 1u);
    Report(R"({"function":"onReward"})");
    EXPECT_EQ(paid, 1) << "the ignored request must not replace the pending callback";
    // About 2.1 s after the first request but only 1.1 s after the ignored one: the two seconds
    // run from the last request that was sent.
    game.StepSeconds(1.1);
    sdk->ShowReward("1", [] {});
    EXPECT_EQ(Count("showRewardAd"), 2u);
}

TEST_F(SdkBridge, OnlyTheLatestRequestIsPaidAndEveryRewardCountsBothTasks) {
    std::vector<char> paid;
    sdk->ShowReward("1", [&] { paid.push_back('a'); });
    game.StepSeconds(3.0);
    sdk->ShowReward("1", [&] { paid.push_back('b'); });
    const int achievement = Tasks().WatchAdsAchievement, daily = Tasks().WatchAdsDaily;
    // Neither report selects a callback: with or without position and callbackObj, the one stored
    // last runs.
    Report(R"({"function":"onReward","message":"","position":"1","callbackObj":2})");
    Report(R"({"function":"onReward"})");  // a second report before the next request pays again
    EXPECT_EQ(paid, (std::vector<char>{'b', 'b'}));
    EXPECT_EQ(Tasks().WatchAdsAchievement, achievement + 2);
    EXPECT_EQ(Tasks().WatchAdsDaily, daily + 2);
}

TEST_F(SdkBridge, FailuresAndBrokenReportsPayNothing) {
    int paid = 0;
    // A callback is pending all along, so a report wrongly taken for a reward would show in paid.
    sdk->ShowReward("1", [&] { ++paid; });
    const int achievement = Tasks().WatchAdsAchievement;
    for (const char* report : {R"({"function":"onAdFailed","message":"x"})", R"({"function":"onAdSuccess"})",
                               "not json", R"(["onReward"])", R"({"function":7})", ""})
        Report(report);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Tasks().WatchAdsAchievement, achievement);
}

TEST_F(SdkBridge, InterstitialsAreSpacedBySixtySeconds) {
    sdk->ShowInterstitial("1");
    game.StepSeconds(30);
    sdk->ShowInterstitial("1");
    EXPECT_EQ(Count("showInterstitialAd"), 1u);
    // 30 + 31 = 61 s since the one that was sent. The refused call at 30 s does not restart the
    // wait, or the next one would be refused too.
    game.StepSeconds(31);
    sdk->ShowInterstitial("1");
    EXPECT_EQ(Count("showInterstitialAd"), 2u);
}

TEST_F(SdkBridge, WithoutTheProxyClassARewardShowsTheToastAndNeverPays) {
    game.engine().Get<sf::JavaBridge>()->UnregisterClass(game.engine().Get<sf::PublisherSdk>()->Settings().proxyClass);
    auto& obj = game.Scene().CreateObject("SecondBridge");
    auto& bare = obj.AddComponent<KVSDKManager>();
    // The component added last becomes the instance, in place of the fixture's sdk.
    EXPECT_EQ(KVSDKManager::Instance(), &bare);
    EXPECT_FALSE(bare.HasProxyClass());
    int paid = 0;
    bare.ShowReward("1", [&] { ++paid; });
    bare.ShowInterstitial("1");
    bare.GameQuit();
    ASSERT_NE(game.engine().Get<sf::Toast>()->Current(), nullptr);
    EXPECT_EQ(*game.engine().Get<sf::Toast>()->Current(), "暂无广告！");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(paid, 0);
}

TEST_F(SdkBridge, TheBackKeyHandsOverToExitGameOnlyOnThePhone) {
    game.input().InjectKey(sf::Key::Escape, true);
    game.Step();
    game.input().InjectKey(sf::Key::Escape, false);
    game.Step();
    EXPECT_EQ(Count("exitGame"), 0u);
    // The same key does nothing until this flag is set; the release above makes the next press a
    // new one.
    sdk->backKeyExits = true;
    game.input().InjectKey(sf::Key::Escape, true);
    game.Step();
    EXPECT_EQ(Count("exitGame"), 1u);
}

TEST(AdsService, NoConnectionPanelFollowsTheNetwork) {
    sftest::HeadlessGame game{{.network = false}};
    game.LoadScene(SceneOrder::Consent);
    game.Step();
    auto* ads = game.engine().FindObjectOfType<Ads>(true);
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->noConnectionPanel);
    EXPECT_TRUE(ads->noConnectionPanel->ActiveSelf());
    // The setup names no data folder, so the game begins on a fresh one and counts as a first
    // start.
    EXPECT_TRUE(ads->IsFirstStart());
}

}  // namespace
