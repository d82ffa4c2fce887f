/*
 * Steps a bare engine to check how long queued toasts stay up, and counts the rumbles that reach
 * the input. A toast's time passes only while it is registered as a subsystem, whereas Haptics is
 * never registered here and depends on the Input found in the engine's services.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Haptics.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/render/DrawList.hpp"

namespace {

using namespace sf;

struct ToastTest : testing::Test {
    Engine engine;
    Toast toast{engine};
    void SetUp() override { engine.AddSubsystem(&toast); }
    void TearDown() override { engine.RemoveSubsystem(&toast); }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 3.4 s gives 204 steps even if the float product
        // falls just short.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.Step(1.0f / 60);
    }
};

TEST_F(ToastTest, ShowsForThreeAndAHalfSecondsThenTheNextInTurn) {
    std::string text = "获得奖励！";
    toast.Show(text);
    // The toast must keep its own copy, since the caller's string changes while it is shown.
    text = "changed after the call";
    toast.Show("暂无广告！");
    ASSERT_NE(toast.Current(), nullptr);
    EXPECT_EQ(*toast.Current(), "获得奖励！");
    EXPECT_EQ(toast.Waiting(), 1u);
    Seconds(3.4f);
    EXPECT_EQ(*toast.Current(), "获得奖励！");
    // 3.4 + 0.2 = 3.6 s passes the 3.5 s limit, which the check before stayed just under.
    Seconds(0.2f);
    EXPECT_EQ(*toast.Current(), "暂无广告！");
    Seconds(3.6f);
    EXPECT_EQ(toast.Current(), nullptr);
}

TEST_F(ToastTest, DrawsItsTextWhileShownAndRunsDuringTimeScaleZero) {
    engine.time().timeScale = 0;
    toast.Show("龙币奖励*3");
    Seconds(1);
    DrawList list;
    toast.Draw(list, {1280, 720});
    bool found = false;
    for (auto& item : list.items) found = found || item.text == "龙币奖励*3";
    EXPECT_TRUE(found);
    Seconds(3);
    list.Clear();
    toast.Draw(list, {1280, 720});
    EXPECT_TRUE(list.items.empty());
}

TEST_F(ToastTest, AFloodOfToastsIsCapped) {
    // The first toast is on display and does not count as waiting, so without a cap 19 would wait.
    for (int i = 0; i < 20; ++i) toast.Show("n" + std::to_string(i));
    EXPECT_EQ(toast.Waiting(), Toast::MaxQueued);
}

TEST(Haptics, RumblesOnlyWithAGamepad) {
    Engine engine;
    Haptics haptics(engine);
    EXPECT_FALSE(haptics.Vibrate()) << "no input room";
    Input input;
    engine.services().Add<Input>(&input);
    engine.AddSubsystem(&input);
    EXPECT_FALSE(haptics.Vibrate());
    EXPECT_EQ(input.RumbleCount(), 0);
    int lastMs = 0;
    input.SetRumbleSink([&](float, int ms) { lastMs = ms; });
    input.InjectGamepad(true, {0, 0});
    engine.Step(0.016f);
    EXPECT_TRUE(haptics.Vibrate());
    EXPECT_EQ(input.RumbleCount(), 1);
    EXPECT_EQ(lastMs, 30);
    // Refused calls count too: two without a gamepad and one with.
    EXPECT_EQ(haptics.Count(), 3u);
    // Input is declared after the engine and destroyed before it, so both registrations have to go
    // first.
    engine.RemoveSubsystem(&input);
    engine.services().Remove<Input>(&input);
}

}  // namespace
