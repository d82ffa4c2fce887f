/*
 * Checks the arena camera and the zone's height in running matches: the zoom gained per level, the
 * fixed rotation, and the see-through area that keeps the player visible behind tall objects. The
 * see-through tests project the player's position to the screen and read that pixel from a
 * captured frame. Level changes go through GrowPlayerTo, and Run then gives the rig or the zone
 * time to respond.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/core/ColorMetrics.hpp"
#include "engine/render/Graphics.hpp"
#include "game/arena/CameraRig.hpp"
#include "game/arena/ZoneMover.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/arena/bots/ShapeStack.hpp"

namespace {

using namespace skyfang;

struct CameraTest : arenatest::ArenaFixture {
    // Climbs one level at a time, so effects that add up per level, such as the zoom steps, are
    // all applied. It does nothing when the player is already at or above the level.
    void GrowPlayerTo(int level) {
        auto* player = Find<Player>();
        auto* levels = Find<LevelManager>();
        while (player->Level() < level) {
            player->AddScore(levels->MaxScoreOf(player->Level()), false);
            player->LvlUp();
        }
    }
};

TEST_F(CameraTest, ZoomStepsPerLevelAndFixedRotation) {
    Start("farm");
    auto* rig = Find<CameraRig>();
    ASSERT_TRUE(rig);
    // Replaces the map's own steps before the player grows, so the zoom at level 3 is known: 2 + 2
    // + 3 = 7.
    rig->steps = {2, 2, 3};
    const sf::Quat rotation = rig->transform().Rotation();
    Run(4.0);
    GrowPlayerTo(3);
    // The zoom value is complete as soon as the levels are gained; the two seconds that follow are
    // for the rig's position to catch up with it.
    EXPECT_FLOAT_EQ(rig->zoom, 7);
    Run(2.0);
    EXPECT_EQ(rig->transform().Rotation(), rotation);
    // The rig settles at the player + offset, raised and pulled back by the zoom.
    const sf::Vec3 p = Find<Player>()->transform().Position();
    const sf::Vec3 c = rig->transform().Position();
    EXPECT_NEAR(c.y - p.y, rig->offset.y + 7, 0.5);
    EXPECT_NEAR(c.z - p.z, rig->offset.z - 7, 0.5);
}

// The farm's big barn stands at (-32, 0, 28), 12 x 7 x 9: a dragon just behind it is
// hidden from the camera unless the barn is drawn see-through.
TEST_F(CameraTest, TheBarnInFrontOfThePlayerIsSeenThrough) {
    Start("farm");
    Run(4.0);
    auto* player = Find<Player>();
    auto* rig = Find<CameraRig>();
    ASSERT_TRUE(player && rig);
    // With a depth of 9 around z = 28 the barn ends at 32.5, so z = 34 is 1.5 units behind its
    // back wall, on the side away from the camera.
    player->transform().SetPosition({-32, 0, 34});
    Run(1.5);
    const sf::Vec3 p = player->transform().Position();
    // If the player were pushed out from behind the barn, the pixels below would show no barn
    // colour for the wrong reason.
    ASSERT_NEAR(p.z, 34, 0.5) << "the player stays where it was put";
    auto* cam = rig->GetComponent<sf::Camera>();
    ASSERT_TRUE(cam);
    EXPECT_GT(cam->seeThroughRadius, 0);
    EXPECT_NEAR(cam->seeThroughFocus.x, p.x, 1e-3);
    EXPECT_NEAR(cam->seeThroughFocus.z, p.z, 1e-3);

    const sf::Bitmap frame = engine->Get<sf::Graphics>()->CaptureFrame();
    const sf::Vec3 at = cam->WorldToScreen(p);
    // The barn's wall and roof as the arena draws them (#b23a32 shaded and lightened).
    const sf::Color barn = sf::Color::Rgba8(0xb2, 0x3a, 0x32);
    const sf::Color wall{barn.r * 0.8f, barn.g * 0.8f, barn.b * 0.8f};
    const sf::Color roof = sf::Color::Lerp(barn, sf::Color::White(), 0.15f);
    // Compares channel by channel; 0.04 is about 10 steps out of 255.
    auto near = [](sf::Color a, sf::Color b) {
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    };
    // Samples the centre and a point 6 pixels to either side of it vertically, so one lucky pixel
    // is not enough.
    for (int dy : {-6, 0, 6}) {
        const sf::Color seen = frame.At(static_cast<int>(at.x), static_cast<int>(at.y) + dy);
        EXPECT_FALSE(near(seen, wall) || near(seen, roof))
            << "the barn covers the player " << dy << " px from its centre: " << seen.r << " " << seen.g << " " << seen.b;
    }
}

// A tall thing to eat later (a barn, 3 units high) hides the player behind it as
// scenery does, and is seen through the same way.
TEST_F(CameraTest, ABarnToEatLaterIsSeenThroughToo) {
    Start("farm");
    Run(4.0);
    auto* player = Find<Player>();
    auto* rig = Find<CameraRig>();
    ASSERT_TRUE(player && rig);
    ShapeStack* barn = nullptr;
    for (auto* stack : engine->FindObjectsOfType<ShapeStack>())
        if (stack->gameObject().name == "Barn") barn = stack;
    ASSERT_NE(barn, nullptr);
    const sf::Vec3 b = barn->transform().Position();
    // The distance grows with the barn's own scale: 1.6 + 0.8 = 2.4 units behind its centre at
    // scale 1, and 4.0 at scale 2.
    player->transform().SetPosition({b.x, 0, b.z + 1.6f * barn->transform().LossyScale().z + 0.8f});
    Run(1.5);
    rig->SetEnabled(false);  // the focus stays as the rig last put it
    auto* cam = rig->GetComponent<sf::Camera>();
    auto* graphics = engine->Get<sf::Graphics>();
    const sf::Vec3 at = cam->WorldToScreen(player->transform().Position());
    // Steps a frame before capturing, so a radius changed just before the call is in the picture.
    // Both calls read the same screen point, which is valid because the camera no longer follows
    // the player.
    auto pixel = [&] {
        engine->Step(1.0f / 60.0f);
        return graphics->CaptureFrame().At(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const sf::Color seen = pixel();
    const float radius = cam->seeThroughRadius;
    // A radius of 0 switches the effect off and gives the reference picture with the barn in
    // front.
    cam->seeThroughRadius = 0;
    const sf::Color hidden = pixel();
    cam->seeThroughRadius = radius;
    EXPECT_GT(sf::ColorDifference(seen, hidden), 15) << "the barn is drawn the same with and without the focus";
    // The check above proves only that the pixel changed; this one proves that it changed towards
    // the player's colour.
    EXPECT_LT(sf::ColorDifference(seen, player->Color()), sf::ColorDifference(hidden, player->Color()))
        << "the player's colour shows through";
}

TEST_F(CameraTest, ZoneHeightStopsGrowingAfterLevelThree) {
    Start("japan");
    auto* zone = Find<ZoneMover>();
    ASSERT_TRUE(zone);
    Run(4.0);
    // Indexed by level - 1: level 1 gives 0.2, level 3 gives 1.2, and levels 4 and 5 stay there.
    // The loop keeps one match going, so each pass adds a single level to the last.
    const float expected[] = {0.2f, 0.4f, 1.2f, 1.2f, 1.2f};
    for (int level = 1; level <= 5; ++level) {
        GrowPlayerTo(level);
        Run(0.05);
        EXPECT_FLOAT_EQ(zone->coeffY, expected[level - 1]) << level;
    }
}

}  // namespace
