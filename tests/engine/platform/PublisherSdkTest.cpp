/*
 * Calls the SDK's proxy class by method name, steps the rig's clock and compares the reports that
 * come back. A report reaches rig.reports only once a frame has run, so the tests step Frames or
 * Seconds before they read it. One ad shows at a time: a finished countdown reports success, an
 * early close onAdFailed. The last test leaves the rig aside and feeds broken settings files to
 * the reader.
 */
#include <fstream>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "PlatformFixture.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;
using sftest::PlatformRig;
using Strings = std::vector<std::string>;

TEST(PublisherSdk, RewardedVideoWatchedToTheEndReportsOnRewardOnce) {
    PlatformRig rig;
    ASSERT_TRUE(rig.Proxy());
    rig.Proxy().CallStatic("showRewardAd", "1");
    EXPECT_TRUE(rig.sdk->AdShowing());
    rig.Seconds(4.5f);
    EXPECT_TRUE(rig.reports.empty()) << "nothing before the countdown ends";
    // The video lasts five seconds, so 4.5 s leave 0.5 s; the tolerance absorbs the rounding of
    // whole frames.
    EXPECT_NEAR(rig.sdk->SecondsLeft(), 0.5f, 0.05f);
    rig.Seconds(1.0f);
    EXPECT_FALSE(rig.sdk->AdShowing());
    ASSERT_EQ(rig.reports.size(), 1u);
    EXPECT_EQ(rig.reports[0], R"({"function":"onReward","message":"","position":"1","callbackObj":2})");
    // Longer than a whole video, so a countdown that ran again would add a second report.
    rig.Seconds(6);
    EXPECT_EQ(rig.reports.size(), 1u);
}

TEST(PublisherSdk, RewardedVideoClosedEarlyReportsOnAdFailedAndNeverOnReward) {
    PlatformRig rig;
    rig.Proxy().CallStatic("showRewardAd", "1");
    rig.Seconds(2);
    const Rect close = PublisherSdk::CloseButton({1280, 720});
    const Vec2 at{close.x + close.w / 2, close.y + close.h / 2};
    // Press and release go in with no frame between them, so the frames that follow have to notice
    // a click that is already over.
    rig.input.InjectPointerDown(at);
    rig.input.InjectPointerUp(at);
    rig.Frames(2);
    EXPECT_FALSE(rig.sdk->AdShowing());
    // 2 s and 6 s together pass the five-second countdown, so a late onReward would show up here.
    rig.Seconds(6);
    EXPECT_EQ(rig.Functions(), Strings{"onAdFailed"});
    EXPECT_EQ(nlohmann::json::parse(rig.reports[0]).at("callbackObj"), 2);
}

TEST(PublisherSdk, PressOutsideTheCloseButtonKeepsTheVideoRunning) {
    PlatformRig rig;
    rig.Proxy().CallStatic("showRewardAd", "1");
    rig.input.InjectPointerDown({640, 360});
    rig.input.InjectPointerUp({640, 360});
    rig.Frames(2);
    EXPECT_TRUE(rig.sdk->AdShowing());
    rig.Seconds(5);
    EXPECT_EQ(rig.Functions(), Strings{"onReward"});
}

TEST(PublisherSdk, AdModesRewardAndFailAnswerAtOnce) {
    struct Case { AdMode mode; Strings expected; bool banner; };
    // Each list holds one answer per call, in call order. In Reward mode only showRewardAd answers
    // onReward; the other three answer onAdSuccess.
    const Case cases[] = {
        {AdMode::Reward, {"onReward", "onAdSuccess", "onAdSuccess", "onAdSuccess"}, true},
        {AdMode::Fail, {"onAdFailed", "onAdFailed", "onAdFailed", "onAdFailed"}, false},
    };
    for (const Case& c : cases) {
        // A new rig for each mode keeps the reports and the banner of one case out of the next.
        PlatformRig rig(c.mode);
        rig.Proxy().CallStatic("showRewardAd", "1");
        rig.Proxy().CallStatic("showInterstitialAd", "1");
        rig.Proxy().CallStatic("fullRewardAd", "1");
        rig.Proxy().CallStatic("showBannerAd", "1");
        EXPECT_FALSE(rig.sdk->AdShowing());
        EXPECT_TRUE(rig.reports.empty()) << "reports arrive in the next frame";
        rig.Frames(1);
        EXPECT_EQ(rig.Functions(), c.expected);
        EXPECT_EQ(rig.sdk->BannerShowing(), c.banner);
    }
}

TEST(PublisherSdk, InterstitialIsShorterAndASecondRequestWhileShowingFails) {
    PlatformRig rig;
    rig.Proxy().CallStatic("showInterstitialAd", "1");
    // This request is turned down without disturbing the interstitial, whose own onAdSuccess still
    // comes after the failure.
    rig.Proxy().CallStatic("showRewardAd", "1");
    rig.Frames(1);
    EXPECT_EQ(rig.Functions(), Strings{"onAdFailed"});
    EXPECT_EQ(rig.sdk->ShowingKind(), AdKind::Interstitial);
    rig.Seconds(3.1f);
    EXPECT_FALSE(rig.sdk->AdShowing());
    EXPECT_EQ(rig.Functions(), (Strings{"onAdFailed", "onAdSuccess"}));
}

TEST(PublisherSdk, CountdownRunsWhileTheGameIsPausedByTimeScale) {
    PlatformRig rig;
    // Scaled time stands still at 0, so the countdown has to use real frame time, or a game paused
    // for the ad would never get its answer.
    rig.engine.time().timeScale = 0;
    rig.Proxy().CallStatic("showRewardAd", "1");
    rig.Seconds(5.1f);
    EXPECT_EQ(rig.Functions(), Strings{"onReward"});
}

TEST(PublisherSdk, OverlayShowsCountdownAndCloseButton) {
    PlatformRig rig;
    rig.Proxy().CallStatic("showRewardAd", "1");
    rig.Seconds(1.5f);
    DrawList list;
    rig.sdk->Draw(list, {1280, 720});
    std::vector<std::string> texts;
    for (auto& item : list.items)
        if (!item.text.empty()) texts.push_back(item.text);
    // After 1.5 of 5 seconds 3.5 remain, shown rounded up as 4. Comparing the whole list also
    // proves that nothing else on the overlay carries text.
    EXPECT_EQ(texts, (Strings{"Rewarded video", "Reward in 4 s"}));
}

TEST(PublisherSdk, ExitGameQuitsAndToolsClassAnswersFromSettings) {
    PlatformRig rig;
    auto tools = rig.bridge.FindClass(rig.sdk->Settings().toolsClass);
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools.CallStatic("getTdid", rig.bridge.CurrentActivity()), rig.sdk->Settings().analyticsAppId);
    EXPECT_EQ(tools.CallStatic("getTdChannel", rig.bridge.CurrentActivity()), "desktop");
    rig.Proxy().CallStatic("exitGame");
    EXPECT_TRUE(rig.engine.QuitRequested());
}

TEST(PublisherSdk, MalformedSettingsNameTheField) {
    sftest::TempDir dir;
    struct Case { const char* json; const char* field; };
    const Case cases[] = {
        {R"({"toolsClass": "t"})", "proxyClass"},
        {R"({"proxyClass": "", "toolsClass": "t"})", "proxyClass"},
        {R"({"proxyClass": "p", "toolsClass": "t", "rewardSeconds": 0})", "rewardSeconds"},
        {R"({"proxyClass": "p", "toolsClass": "t", "callbackObject": ""})", "callbackObject"},
    };
    for (const Case& c : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before it
        // is read; opening it again replaces the previous case.
        std::ofstream(dir / "Sdk.json") << c.json;
        try {
            Resources::ReadJsonFile(dir / "Sdk.json", [](AssetReader& r) { SdkSettings().Read(r); });
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            // A search, not an equality, lets the error put more than the bare name in its field.
            EXPECT_NE(e.field.find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
