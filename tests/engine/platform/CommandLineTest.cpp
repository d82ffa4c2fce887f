// The platform rooms as the app builds them from its command line.
#include <fstream>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "engine/platform/Analytics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/MessageReceiver.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using namespace sf;
using sftest::GameSetup;
using sftest::HeadlessGame;

// Every report the SDK sends, heard beside whatever the scene's own bridge object does with it.
std::shared_ptr<std::vector<std::string>> ListenToSdk(HeadlessGame& game) {
    // The object name and method come from the SDK settings, so the listener follows whatever the
    // game is configured with. The persistent scene is searched first, then the current one, and
    // an object is created only if neither has it.
    const SdkSettings& s = game.engine().Get<PublisherSdk>()->Settings();
    GameObject* target = game.engine().scenes().PersistentScene().Find(s.callbackObject);
    if (!target) target = game.Scene().Find(s.callbackObject);
    if (!target) target = &game.Scene().CreateObject(s.callbackObject);
    // Shared between the caller and the handler, which holds its own copy of the pointer, so the
    // list lives as long as either of them.
    auto heard = std::make_shared<std::vector<std::string>>();
    // Adds a further receiver instead of taking the one from MessageReceiver::Of, so a handler the
    // scene has already registered for the same method stays in place.
    target->AddComponent<MessageReceiver>().On(s.callbackMethod, [heard](const std::string& m) {
        // Throws if a report isn't JSON or has no "function", so a malformed report can't pass
        // unnoticed.
        heard->push_back(nlohmann::json::parse(m).at("function").get<std::string>());
    });
    return heard;
}

// The game's own start-up requests (its banner) are answered first and left out.
void RequestEveryAd(HeadlessGame& game, std::vector<std::string>& heard) {
    // Reports travel through the bridge and arrive in a later frame, so the list can be cleared
    // only after some frames have run.
    game.Step(3);
    heard.clear();
    JavaClass proxy = game.engine().Get<JavaBridge>()->FindClass(game.engine().Get<PublisherSdk>()->Settings().proxyClass);
    // A failed ASSERT leaves only this helper; the calling test carries on and then fails on its
    // own expectations.
    ASSERT_TRUE(proxy);
    // The rewarded video is requested before the interstitial, and the expected lists below depend
    // on that order.
    proxy.CallStatic("showRewardAd", "1");
    proxy.CallStatic("showInterstitialAd", "1");
}

TEST(CommandLine, AdsRewardAndFailDoWhatTheySay) {
    // The reports expected for the two requests, in order: with "reward" the video gives onReward
    // and the interstitial onAdSuccess, with "fail" both give onAdFailed.
    struct Case { const char* ads; std::vector<std::string> heard; };
    for (const Case& c : {Case{"reward", {"onReward", "onAdSuccess"}}, Case{"fail", {"onAdFailed", "onAdFailed"}}}) {
        HeadlessGame game(GameSetup{.ads = c.ads});
        game.LoadScene("sandbox");
        auto heard = ListenToSdk(game);
        RequestEveryAd(game, *heard);
        game.Step(2);
        EXPECT_EQ(*heard, c.heard) << c.ads;
        EXPECT_FALSE(game.engine().Get<PublisherSdk>()->AdShowing());
    }
}

TEST(CommandLine, AdsManualShowsTheOverlayAndWaits) {
    HeadlessGame game(GameSetup{.ads = "manual"});
    game.LoadScene("sandbox");
    auto heard = ListenToSdk(game);
    RequestEveryAd(game, *heard);
    // One second in, the video is still up. The interstitial was refused at once because only one
    // ad can be on screen, so its failure is heard before the video's reward.
    game.StepSeconds(1);
    EXPECT_TRUE(game.engine().Get<PublisherSdk>()->AdShowing());
    EXPECT_EQ(*heard, std::vector<std::string>{"onAdFailed"}) << "the interstitial met the video on screen";
    // Brings the total to 5.5 seconds. Nobody presses the close button, so the video runs out by
    // itself and then reports the reward.
    game.StepSeconds(4.5);
    EXPECT_EQ(*heard, (std::vector<std::string>{"onAdFailed", "onReward"}));
}

TEST(CommandLine, DeviceMemoryAndNetworkOverridesReachTheDevice) {
    // 4000 MB is below the 5000 MB where the low-memory class ends, which brings quality level 0
    // and the shorter fixed step of 0.019.
    HeadlessGame low(GameSetup{.deviceMemoryMb = 4000, .network = false});
    Device* device = low.engine().Get<Device>();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->systemMemorySize(), 4000);
    EXPECT_TRUE(device->IsLowMemory());
    EXPECT_EQ(device->QualityLevel(), 0);
    EXPECT_FLOAT_EQ(low.engine().time().fixedDeltaTime, 0.019f);
    EXPECT_EQ(device->internetReachability(), NetworkReachability::NotReachable);

    // The first game is still alive here, so each engine has to keep its own device and its own
    // fixed step.
    HeadlessGame high(GameSetup{.deviceMemoryMb = 8000, .network = true});
    EXPECT_FALSE(high.engine().Get<Device>()->IsLowMemory());
    EXPECT_FLOAT_EQ(high.engine().time().fixedDeltaTime, 0.02f);
    EXPECT_TRUE(high.engine().Get<Device>()->HasNetwork());
}

TEST(CommandLine, AnalyticsLinesOfAHeadlessRunParseOneByOne) {
    std::filesystem::path file;
    {
        HeadlessGame game(GameSetup{.ads = "reward", .autoplay = true});
        file = game.DataDir() / Analytics::FileName;
        game.StepSeconds(3);
        game.engine().Get<Analytics>()->ReportEvent("level_start", {{"level_number", 3}, {"level_name", "beach"}});
        // Quitting writes out whatever is still buffered, so it must come before the file is read.
        game.Quit();
        std::ifstream in(file);
        int lines = 0;
        for (std::string line; std::getline(in, line); ++lines) {
            auto j = nlohmann::json::parse(line);  // throws on a bad line
            EXPECT_TRUE(j.contains("time") && j.contains("event") && j.contains("params")) << line;
        }
        // Only a lower bound, because the autoplayed game may report events of its own beside the
        // one sent above.
        EXPECT_GE(lines, 1);
    }
}

}  // namespace
