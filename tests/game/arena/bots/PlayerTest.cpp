/*
 * Drives the player's dragon with injected keys and direct score calls, then reads back its
 * heading, position, popups, level bar and vibration count. Map changes come before Start, which
 * builds the scene from the map, and movement needs a switch to a playing state afterwards. Past
 * Start, time passes only through Frames and Run in steps of 1/60 s, so timed checks sit a little
 * to either side of the expected moment.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/WorldText.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/DragonArena.hpp"
#include "game/config/SkinsTable.hpp"

namespace {

using namespace skyfang;
using dragontest::DragonArena;

struct PlayerTest : DragonArena {
    void Hold(sf::Key k, bool down) { engine->Get<sf::Input>()->InjectKey(k, down); }
    // Without an animator this gives -1, which matches neither the 0 nor the 1 the tests expect.
    float MoveParam() const { return player->GetAnimator() ? player->GetAnimator()->GetFloat("Move") : -1; }
    sf::WorldText& Popup(const char* name) {
        return *player->transform().Find(name)->gameObject().GetComponent<sf::WorldText>();
    }
};

TEST_F(PlayerTest, TakesTheShowcaseDragonWithItsColourAndIcon) {
    Start(8192, 0, 3);
    const auto& skins = engine->resources().Load<SkinsTable>(SkinsTable::Resource);
    sf::Transform& model = player->GetAnimator()->transform();
    Frames(1);  // the placeholder goes at the end of the frame
    ASSERT_EQ(model.ChildCount(), 1u);
    EXPECT_EQ(model.GetChild(0)->gameObject().name, skins.Skins[3]);
    EXPECT_EQ(player->Color(), skins.DragonColors[3]);
    EXPECT_EQ(player->DragonIcon(), skins.DragonsIcon[3]);
}

TEST_F(PlayerTest, JoystickSteersAndTheHeadingStaysWhenReleased) {
    Start();
    manager->TutorialState();
    const sf::Vec3 from = player->transform().Position();
    Hold(sf::Key::D, true);
    Run(0.5);
    // Headings are degrees from +z towards +x: D gives 90, S 180 and A 270.
    EXPECT_NEAR(player->AngleOffset(), 90, 0.5);
    EXPECT_GT(player->transform().Position().x, from.x + 2);
    EXPECT_EQ(MoveParam(), 1);
    Hold(sf::Key::D, false);
    Hold(sf::Key::S, true);
    Run(0.2);
    EXPECT_NEAR(player->AngleOffset(), 180, 0.5);
    Hold(sf::Key::S, false);
    Run(0.2);
    EXPECT_NEAR(player->AngleOffset(), 180, 0.5);
    EXPECT_EQ(MoveParam(), 0);
}

TEST_F(PlayerTest, FrozenMatchTurnsButDoesNotMove) {
    Start();
    manager->WinState();
    const sf::Vec3 from = player->transform().Position();
    Hold(sf::Key::A, true);
    Run(0.5);
    EXPECT_NEAR(player->AngleOffset(), 270, 0.5);
    EXPECT_NEAR((player->transform().Position() - from).Length(), 0, 1e-3);
}

TEST_F(PlayerTest, PopupShowsTheWinMultiplierButTheScoreDoesNot) {
    for (auto& l : map.levels) l.MaxScore = 100;
    Start(8192, 2);  // Multiplayer [1, 1.5, 2.2]: two wins show x3
    player->AddScore(10, false);
    // The entry for two wins is 2.2, yet 10 points show as 30 and not 22, so the factor is made
    // whole first; the total still grows by 10.
    EXPECT_EQ(Popup("ScoreText").text, "+ 30");
    EXPECT_TRUE(Popup("ScoreText").gameObject().ActiveSelf());
    EXPECT_EQ(player->TotalScore(), 10);
    Run(0.6);
    EXPECT_FALSE(Popup("ScoreText").gameObject().ActiveSelf());
}

TEST_F(PlayerTest, NoObjectPopupWhileAKillPopupIsUp) {
    for (auto& l : map.levels) l.MaxScore = 100;
    Start();
    player->AddScore(20, true);
    ASSERT_TRUE(Popup("BotScoreText").gameObject().ActiveSelf());
    Run(1.0);
    // One second in, the kill popup is still up: this award gets no popup of its own, but its
    // points count, 20 + 5 = 25.
    player->AddScore(5, false);
    EXPECT_FALSE(Popup("ScoreText").gameObject().ActiveSelf());
    EXPECT_EQ(player->TotalScore(), 25);
    Run(0.6);
    EXPECT_FALSE(Popup("BotScoreText").gameObject().ActiveSelf());
    player->AddScore(5, false);
    EXPECT_TRUE(Popup("ScoreText").gameObject().ActiveSelf());
}

TEST_F(PlayerTest, BarAndLabelShowTheStateBeforeTheLevelCheck) {
    Start();  // MaxScore 10 per level
    player->AddScore(12, false);
    EXPECT_EQ(player->LevelLabel(), "1");
    EXPECT_GE(player->LevelFill(), 1.0f);
    player->LvlUp();
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(player->LevelLabel(), "1");
    // The level-up took 10 of the 12 points, so one more makes 3 of 10, a fill of 0.3. LvlUp
    // itself left the label at "1"; this award refreshes it.
    player->AddScore(1, false);
    EXPECT_EQ(player->LevelLabel(), "2");
    EXPECT_FLOAT_EQ(player->LevelFill(), 0.3f);
}

TEST_F(PlayerTest, VibrationCoolDownIsLongerOnALowMemoryDevice) {
    struct Case { int memoryMb; float cooldown; };
    for (const Case c : {Case{8192, 0.5f}, Case{4096, 5.0f}}) {
        Start(c.memoryMb);
        GrowTo(*player, 2);  // levelVibration 2
        player->SetEatAnimation();
        player->SetEatAnimation();
        EXPECT_EQ(player->Vibrations(), 1) << c.memoryMb;
        Run(c.cooldown - 0.1);
        player->SetEatAnimation();
        EXPECT_EQ(player->Vibrations(), 1) << c.memoryMb;
        Run(0.2);
        player->SetEatAnimation();
        EXPECT_EQ(player->Vibrations(), 2) << c.memoryMb;
        // The next pass needs a fresh arena. The fixture's own call after the test then finds both
        // owners empty and does nothing.
        TearDown();
    }
}

// A drag held toward the water for 22 s ends at the ground's edge, where bots can reach.
TEST_F(PlayerTest, AHeldDragStopsAtTheEdgeOfTheGround) {
    Start();
    manager->GameSetState();
    const float half = map.ground.size.y / 2;
    for (sf::Key k : {sf::Key::S, sf::Key::A}) {
        Hold(k, true);
        // At speed 6 this would cover 132 units, while the edge is 40 from the spawn point, so
        // only the ground's limit can end the flight.
        Run(22.0);
        Hold(k, false);
    }
    const sf::Vec3 at = player->transform().Position();
    EXPECT_LT(at.z, -half + 3) << "it did fly to the edge";
    EXPECT_GE(at.z, -half) << "and no further";
    EXPECT_LT(at.x, -half + 3);
    EXPECT_GE(at.x, -map.ground.size.x / 2);
}

}  // namespace
