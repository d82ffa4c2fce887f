/*
 * Exercises the bridge between game code and the Java side, in both directions. Messages to a
 * named object are queued and delivered in the next engine step to handlers registered on that
 * object's MessageReceiver, and work for the UI thread waits for a step as well. Static calls go
 * the other way: they are looked up by class and method name and answer at once. The last test
 * covers the publisher analytics' device id and its started state.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/MessageReceiver.hpp"
#include "engine/platform/PublisherAnalytics.hpp"

namespace {

using namespace sf;

// Records each message with the frame in which it arrived, so tests can check the timing as well
// as the text.
struct SdkManagerProbe : Component {
    std::vector<std::pair<uint64_t, std::string>> got;
    void OnCreate() override {
        // Passes itself as the owner, so the handler, which captures this component, is no longer
        // called once the component has died.
        MessageReceiver::Of(gameObject()).On("ReceiveSdkMessage", *this, [this](const std::string& m) {
            got.emplace_back(engine().time().frameCount, m);
        });
    }
};

struct JavaBridgeTest : testing::Test {
    Engine engine;
    JavaBridge bridge{engine};
    void SetUp() override { engine.AddSubsystem(&bridge); }
    void TearDown() override {
        // Scene objects are destroyed while the bridge is still registered, and the bridge is
        // removed only after that.
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(&bridge);
    }
};

TEST_F(JavaBridgeTest, OnRewardReportReachesTheRegisteredMethodInTheNextFrame) {
    auto& obj = engine.ActiveScene().CreateObject("KVSDKManager");
    // Moves the object out of the active scene, so the lookup by name has to cover persistent
    // objects too.
    engine.scenes().DontDestroyOnLoad(obj);
    auto& probe = obj.AddComponent<SdkManagerProbe>();
    engine.Step(0.016f);
    const std::string report = R"({"function":"onReward","message":"","position":"1","callbackObj":2})";
    bridge.SendMessage("KVSDKManager", "ReceiveSdkMessage", report);
    EXPECT_TRUE(probe.got.empty()) << "never delivered inside the sender's call";
    // One step has run, so this is frame 1 and the message must arrive in frame 2.
    const uint64_t sentIn = engine.time().frameCount;
    engine.Step(0.016f);
    ASSERT_EQ(probe.got.size(), 1u);
    EXPECT_EQ(probe.got[0].first, sentIn + 1);
    EXPECT_EQ(probe.got[0].second, report);
    // One more frame shows that a delivered message leaves the queue and isn't repeated.
    engine.Step(0.016f);
    EXPECT_EQ(probe.got.size(), 1u);
}

TEST_F(JavaBridgeTest, MessagesToMissingObjectsMethodsOrDeadOwnersAreDropped) {
    auto& obj = engine.ActiveScene().CreateObject("KVSDKManager");
    auto& probe = obj.AddComponent<SdkManagerProbe>();
    bridge.SendMessage("Nobody", "ReceiveSdkMessage", "x");
    bridge.SendMessage("KVSDKManager", "NoSuchMethod", "x");
    engine.Step(0.016f);
    EXPECT_TRUE(probe.got.empty());
    // Messages nobody can take are discarded, not kept for a later frame.
    EXPECT_EQ(bridge.PendingMessages(), 0u);

    // A receiver whose owner died no longer answers, even on a live object.
    auto& receiver = MessageReceiver::Of(obj);
    engine.Destroy(probe);
    engine.Step(0.016f);
    EXPECT_FALSE(receiver.Receive("ReceiveSdkMessage", "late"));

    obj.SetActive(false);
    int calls = 0;
    // This handler has no owner, so only the inactive object can explain why it isn't called.
    receiver.On("Ping", [&](const std::string&) { ++calls; });
    bridge.SendMessage("KVSDKManager", "Ping", "");
    engine.Step(0.016f);
    EXPECT_EQ(calls, 0) << "inactive objects are not found";
}

TEST_F(JavaBridgeTest, MessageSentWhileDeliveringWaitsForTheFollowingFrame) {
    auto& obj = engine.ActiveScene().CreateObject("Echo");
    std::vector<uint64_t> frames;
    // "again" arrives in frame 1 and sends "stop", which must wait for frame 2. If the new message
    // joined the delivery under way, a handler that always answers could keep a frame from ending.
    MessageReceiver::Of(obj).On("Hit", [&](const std::string& m) {
        frames.push_back(engine.time().frameCount);
        if (m == "again") bridge.SendMessage("Echo", "Hit", "stop");
    });
    bridge.SendMessage("Echo", "Hit", "again");
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(JavaBridgeTest, StaticCallsByNameAndUiThreadRunnables) {
    // Puts a bar after every argument, so the result shows their number, order and exact text: the
    // quotes round c survive, and the activity arrives as "activity:main".
    bridge.RegisterStatic("com.example.Tools", "join", [](const JavaArgs& a) {
        std::string s;
        for (auto& x : a) s += x + "|";
        return s;
    });
    JavaClass tools = bridge.FindClass("com.example.Tools");
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools.CallStatic("join", "a b", std::string("\"c\""), bridge.CurrentActivity()),
              "a b|\"c\"|activity:main|");
    // An unknown method on a known class gives an empty string, while an unknown class gives a
    // handle that tests false.
    EXPECT_EQ(tools.CallStatic("missing"), "");
    EXPECT_FALSE(bridge.FindClass("com.example.Missing"));
    EXPECT_EQ(JavaClass().CallStatic("join", "x"), "") << "an empty handle makes every call a no-op";

    std::string captured;
    std::string text = "获得奖励！";
    // The text is captured by value, so the change made before the step must not show, while the
    // result is written by reference when the step runs the job.
    bridge.RunOnUiThread([&captured, text] { captured = text; });
    text = "changed";
    EXPECT_EQ(captured, "");
    engine.Step(0.016f);
    EXPECT_EQ(captured, "获得奖励！");
}

}  // namespace

namespace {

// The id is 32 lowercase hex digits and is the same on a second request. Init starts the session
// and OnKill ends it.
TEST(PublisherAnalytics, DeviceIdIsStableForTheDataFolder) {
    sf::Engine engine;
    sf::PublisherAnalytics analytics(engine);
    const std::string id = analytics.DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(analytics.DeviceId(), id);
    analytics.Init("5F3A9C2E8B7D41A6B0C4E2F19D8A7B63", "desktop");
    EXPECT_TRUE(analytics.Started());
    EXPECT_EQ(analytics.SetAccount(id), id);
    analytics.OnKill();
    EXPECT_FALSE(analytics.Started());
}

}  // namespace
