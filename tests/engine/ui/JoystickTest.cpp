/*
 * Checks that one on-screen stick gives the right direction from keys, from a pointer drag and
 * from a gamepad, and which source wins. The fixture builds a clear touch area carrying the stick,
 * with a ring inside it and a knob inside the ring. Each test injects input, steps a frame and
 * reads the axes, where up is positive although screen y grows downwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

// A 400 x 400 touch area on the left; a ring of radius 100 rests at its centre.
struct StickFixture : UiFixture {
    Joystick* stick = nullptr;
    StickFixture() {
        Image& area = CreateImage(Root(), "Joystick", {-300, 0}, {400, 400}, Color::Clear());
        stick = &area.gameObject().AddComponent<Joystick>();
        Image& ring = CreateImage(area.transform(), "Background", {0, 0}, {200, 200}, Color::Rgba8(255, 255, 255, 60));
        // Ring and knob let the pointer through, so a press on them still lands on the area that
        // carries the stick.
        ring.raycastTarget = false;
        Image& knob = CreateImage(ring.transform(), "Handle", {0, 0}, {80, 80});
        knob.raycastTarget = false;
        stick->background = ring.GetComponent<RectTransform>();
        stick->handle = knob.GetComponent<RectTransform>();
        Frames();
    }
    void Hold(std::initializer_list<Key> keys, bool down) {
        for (Key k : keys) input.InjectKey(k, down);
        Frames();
    }
};

TEST_F(StickFixture, KeysDriveTheAxes) {
    struct Case { std::initializer_list<Key> keys; float h, v; };
    // One over the square root of two: two keys at right angles give (1, 1) scaled to length 1, so
    // diagonals are no stronger than straight directions.
    const float d = 0.70710678f;
    const Case cases[] = {
        {{Key::D}, 1, 0}, {{Key::Left}, -1, 0}, {{Key::W}, 0, 1}, {{Key::Down}, 0, -1},
        {{Key::W, Key::D}, d, d}, {{Key::S, Key::A}, -d, -d}, {{Key::A, Key::D}, 0, 0}, {{Key::Up, Key::S}, 0, 0},
    };
    for (const Case& c : cases) {
        Hold(c.keys, true);
        EXPECT_NEAR(stick->Horizontal(), c.h, 1e-5);
        EXPECT_NEAR(stick->Vertical(), c.v, 1e-5);
        // Releasing the keys keeps one case from leaking into the next, and the direction must
        // return to exactly zero.
        Hold(c.keys, false);
        EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    }
}

TEST_F(StickFixture, DraggingOnTheAreaDeflectsAFloatingStick) {
    // This is 50 left of and 50 below the area's centre, so a ring that stayed at rest would
    // already show a deflection.
    const Vec2 press = Screen({-350, -50});
    input.InjectPointerMove(press);
    input.InjectPointerDown(press);
    Frames();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));  // the ring came to the finger
    input.InjectPointerMove(press + Vec2{50, 0});
    Frames();
    // 50 pixels over the ring's radius of 100.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4);
    EXPECT_NEAR(stick->Vertical(), 0, 1e-4);
    input.InjectPointerMove(press + Vec2{0, -300});  // far up the screen (y down), beyond the ring
    Frames();
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-4);
    EXPECT_NEAR(stick->Vertical(), 1, 1e-4);
    // The finger is 300 away, but the knob stops at the ring's radius.
    EXPECT_NEAR(stick->handle->anchoredPosition.y, 100, 1e-3);
    input.InjectPointerUp(press + Vec2{0, -300});
    Frames();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    EXPECT_EQ(stick->background->anchoredPosition, Vec2(0, 0));  // back at rest
}

TEST_F(StickFixture, GamepadStickWhenNothingElseDrivesIt) {
    input.InjectGamepad(true, {0.6f, -0.8f});
    Frames();
    // The expected value is read back from the input, not taken from the injected numbers, so the
    // test doesn't depend on how the input treats a raw stick reading.
    const Vec2 pad = input.LeftStick();
    EXPECT_NEAR(stick->Horizontal(), pad.x, 1e-5);
    EXPECT_NEAR(stick->Vertical(), pad.y, 1e-5);
    Hold({Key::A}, true);  // keys win over the stick
    EXPECT_NEAR(stick->Horizontal(), -1, 1e-5);
}

}  // namespace
