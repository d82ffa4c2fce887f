/*
 * Checks how injected pointer, key, text, wheel and gamepad events turn into the state that game
 * code reads for a frame. Tests inject events, step the engine once through Frame, and then read
 * the input, so several events can fall into the same frame. Pressed and released flags, typed
 * text and wheel movement last for one frame, while held state stays until a release, a pause or a
 * disconnect.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

namespace {

using namespace sf;

struct InputTest : testing::Test {
    Engine engine;
    Input input;
    InputTest() {
        engine.services().Add<Input>(&input);
        engine.AddSubsystem(&input);
    }
    // The engine must let go of the input before the members are destroyed; input, declared last,
    // goes first.
    ~InputTest() override { engine.RemoveSubsystem(&input); }
    void Frame() { engine.Step(1.0f / 60); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameGiveOnePressAndOneRelease) {
    // Both events fall before one step. A tap shorter than a frame must still be seen, so both
    // flags are set although the pointer ends up not held.
    input.InjectPointerDown({10, 20});
    input.InjectPointerUp({12, 20});
    Frame();
    const PointerState& p = input.Pointer();
    EXPECT_TRUE(p.pressed);
    EXPECT_TRUE(p.released);
    EXPECT_FALSE(p.held);
    EXPECT_EQ(p.position, Vec2(12, 20));
    Frame();
    EXPECT_FALSE(input.Pointer().pressed);
    EXPECT_FALSE(input.Pointer().released);
}

TEST_F(InputTest, HeldPointerReportsDeltaAndPressOnlyOnItsFirstFrame) {
    // Gives the pointer a known position first, so that later deltas do not depend on where it
    // started.
    input.InjectPointerMove({100, 100});
    Frame();
    input.InjectPointerDown({100, 100}, true);
    Frame();
    EXPECT_TRUE(input.Pointer().pressed);
    EXPECT_TRUE(input.Pointer().isTouch);
    // Moves within a frame add up: from (100,100) to (130,90) the delta is (30,-10), not just the
    // last step.
    input.InjectPointerMove({110, 95});
    input.InjectPointerMove({130, 90});
    Frame();
    EXPECT_FALSE(input.Pointer().pressed);
    EXPECT_TRUE(input.PrimaryHeld());
    EXPECT_EQ(input.Pointer().delta, Vec2(30, -10));
    Frame();
    EXPECT_EQ(input.Pointer().delta, Vec2(0, 0));
    // A second down while held is not a second press.
    input.InjectPointerDown({130, 90});
    Frame();
    EXPECT_FALSE(input.Pointer().pressed);
}

TEST_F(InputTest, KeysTextAndWheelLastOneFrame) {
    input.InjectKey(Key::W, true);
    input.InjectText("获");
    input.InjectText("a");
    input.InjectWheel(1.5f);
    Frame();
    EXPECT_TRUE(input.KeyPressed(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_EQ(input.TextTyped(), "获a");
    EXPECT_EQ(input.WheelDelta(), 1.5f);
    Frame();
    EXPECT_FALSE(input.KeyPressed(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_EQ(input.TextTyped(), "");
    EXPECT_EQ(input.WheelDelta(), 0);
    input.InjectKey(Key::W, false);
    // Down and up in the same frame must still count as a press, as with the pointer.
    input.InjectKey(Key::Space, true);
    input.InjectKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(input.KeyReleased(Key::W));
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyPressed(Key::Space));
    EXPECT_FALSE(input.KeyHeld(Key::Space));
}

TEST_F(InputTest, EscapeAndGamepadBackAreTheBackKey) {
    Frame();
    EXPECT_FALSE(input.BackPressed());
    input.InjectKey(Key::Escape, true);
    Frame();
    EXPECT_TRUE(input.BackPressed());
    Frame();
    EXPECT_FALSE(input.BackPressed());
    input.InjectGamepad(true, {});
    input.InjectGamepadButton(GamepadButton::Back, true);
    Frame();
    EXPECT_TRUE(input.BackPressed());
}

TEST_F(InputTest, StickDeadZoneAndDisconnect) {
    // The results fit a dead zone of 0.2 with the rest stretched to 0-1: 0.6 gives (0.6 - 0.2) /
    // 0.8 = 0.5. The zone goes by length, so (0.1, 0.1) at about 0.14 reads as zero, and lengths
    // above 1 are cut to 1.
    const struct { Vec2 raw; float expectLen; } cases[] = {
        {{0.1f, 0.1f}, 0}, {{0.19f, 0}, 0}, {{1, 0}, 1}, {{0, -1}, 1}, {{0.6f, 0}, 0.5f}, {{2, 0}, 1},
    };
    for (const auto& c : cases) {
        input.InjectGamepad(true, c.raw);
        Frame();
        EXPECT_TRUE(input.GamepadConnected());
        EXPECT_NEAR(input.LeftStick().Length(), c.expectLen, 1e-4f) << c.raw.x << "," << c.raw.y;
    }
    // The button goes down in the same frame as the disconnect, which must win over both it and
    // the stick value sent along.
    input.InjectGamepadButton(GamepadButton::A, true);
    input.InjectGamepad(false, {1, 0});
    Frame();
    EXPECT_FALSE(input.GamepadConnected());
    EXPECT_EQ(input.LeftStick(), Vec2(0, 0));
    EXPECT_FALSE(input.GamepadHeld(GamepadButton::A));
}

TEST_F(InputTest, PausingTheAppReleasesEverythingHeld) {
    input.InjectKey(Key::D, true);
    input.InjectPointerDown({5, 5});
    Frame();
    // No Frame follows: the release has to take effect within the pause call itself.
    engine.SetAppPaused(true);
    EXPECT_FALSE(input.KeyHeld(Key::D));
    EXPECT_FALSE(input.PrimaryHeld());
    engine.SetAppPaused(false);
}

TEST_F(InputTest, RumbleReachesTheSinkOnlyWithAGamepad) {
    int calls = 0;
    input.SetRumbleSink([&](float, int) { ++calls; });
    input.Rumble(1, 30);
    EXPECT_EQ(calls, 0);
    input.InjectGamepad(true, {});
    Frame();
    input.Rumble(1, 30);
    EXPECT_EQ(calls, 1);
    // The count includes the request that never reached the sink.
    EXPECT_EQ(input.RumbleCount(), 2);
}

}  // namespace
