// The settings card in the hangar and paused in a match; the side bar.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/frontend/SettingsBar.hpp"
#include "game/frontend/SettingsPanel.hpp"
#include "FrontendFixture.hpp"

namespace skyfang {
namespace {

using sftest::FrontendGame;

// Runs the settings card inside whole scenes, stepped frame by frame, and checks what it does to
// the mixer, the save and the match state. In this test the save is written before LoadScene,
// because the switches and the mixer take it up by the scene's first frame. After that the data
// goes the other way: a switch set by hand reaches the mixer and the save at once, with no step
// between. A switch that is on reads as 0 in the mixer, one that is off as -80.
TEST(Settings, TheSavedSwitchesReachTheMixerAtTheFirstFrameOfEveryScene) {
    FrontendGame f;
    f.Save().SettingsData.Music = false;
    f.Save().SettingsData.Sounds = true;
    f.game.LoadScene("Merge");  // steps the frame that builds it
    f.game.Step();              // the scene's first frame
    EXPECT_EQ(f.MixerDb("Music"), -80);
    EXPECT_EQ(f.MixerDb("SFX"), 0);
    auto* card = f.Find<SettingsPanel>();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->music.Get()->IsOn());
    EXPECT_TRUE(card->sounds.Get()->IsOn());

    // The switch turned back on and sounds off: each parameter alone, and stored.
    card->music.Get()->SetIsOn(true);
    card->sounds.Get()->SetIsOn(false);
    EXPECT_EQ(f.MixerDb("Music"), 0);
    EXPECT_EQ(f.MixerDb("SFX"), -80);
    EXPECT_TRUE(f.Save().SettingsData.Music);
    EXPECT_FALSE(f.Save().SettingsData.Sounds);

    // An arena applies the save too, from its own first frame.
    f.Save().SettingsData.Music = false;
    // Sounds is still off in the save from the switch above, so both parameters must read -80 in
    // the new scene.
    f.game.LoadScene("beach");
    f.game.Step();
    EXPECT_EQ(f.MixerDb("Music"), -80);
    EXPECT_EQ(f.MixerDb("SFX"), -80);
}

TEST(Settings, TheHangarBarOpensTheCardAndClosesItselfAndTheCardClosesWithNoMatchManager) {
    FrontendGame f;
    f.OpenHangar();
    auto* bar = f.Find<SettingsBar>();
    auto* card = f.Find<SettingsPanel>();
    ASSERT_TRUE(bar && card);
    EXPECT_FALSE(bar->IsOpen());
    bar->openPanel.Get()->Press();
    f.game.StepSeconds(0.4);
    EXPECT_TRUE(bar->IsOpen());
    // The card counts as open right after the press, while the bar is given 0.4 s of frames to
    // close.
    bar->panels[0].openWindow.Get()->Press();
    EXPECT_TRUE(card->IsOpen());
    f.game.StepSeconds(0.4);
    EXPECT_FALSE(bar->IsOpen()) << "opening a window from the bar closes the bar";
    card->closeSettingsPanel.Get()->Press();
    EXPECT_FALSE(card->IsOpen());
}

TEST(Settings, TheArenaGearPausesTheMatchAndCloseResumesTheClock) {
    FrontendGame f;
    f.game.LoadScene("beach");
    auto* manager = f.Find<GameManager>();
    auto* clock = f.Find<TimerManager>();
    auto* card = f.Find<SettingsPanel>();
    ASSERT_TRUE(manager && clock && card);
    ASSERT_TRUE(f.game.StepUntil([&] { return manager->State() == GameState::Tutorial; }, 15));
    manager->GameSetState();
    f.game.StepSeconds(1);
    ASSERT_TRUE(card->settingsButton.Get());
    ASSERT_TRUE(card->settingsButton.Get()->gameObject().ActiveInHierarchy()) << "the gear shows while playing";

    card->settingsButton.Get()->Press();
    EXPECT_EQ(manager->State(), GameState::Settings);
    EXPECT_TRUE(card->IsOpen());
    EXPECT_FALSE(card->settingsButton.Get()->gameObject().ActiveInHierarchy());
    // Read once the state is already Settings, so the two seconds that follow must not change it.
    const float paused = clock->CurrentTime();
    f.game.StepSeconds(2);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), paused) << "the clock stands while the card is up";

    card->closeSettingsPanel.Get()->Press();
    EXPECT_EQ(manager->State(), GameState::Game);
    EXPECT_FALSE(card->IsOpen());
    f.game.StepSeconds(2);
    // The clock counts down: paused at 50, it would read about 48 after two seconds and must be
    // under 48.5, which leaves half a second of slack.
    EXPECT_LT(clock->CurrentTime(), paused - 1.5f) << "the match goes on after Close";
}

// The volume sliders: saved percentages reach the mixer at the first frame on a square
// curve, a slider moves its level and is stored, and a switch turned off and on comes
// back at the slider's level.
TEST(Settings, TheVolumeSlidersSetTheMixerLevelsAndAreSaved) {
    FrontendGame f;
    f.Save().SettingsData.MusicVolume = 50;
    f.Save().SettingsData.SoundsVolume = 0;
    f.game.LoadScene("Merge");
    f.game.Step();
    EXPECT_NEAR(f.MixerDb("Music"), -12.04f, 0.01f);
    EXPECT_EQ(f.MixerDb("SFX"), -80);
    auto* card = f.Find<SettingsPanel>();
    ASSERT_TRUE(card && card->musicVolume && card->soundsVolume);
    EXPECT_EQ(card->musicVolume.Get()->Value(), 50);

    card->musicVolume.Get()->SetValue(10);
    card->soundsVolume.Get()->SetValue(100);
    EXPECT_NEAR(f.MixerDb("Music"), -40, 0.01f);
    EXPECT_EQ(f.MixerDb("SFX"), 0);
    EXPECT_EQ(f.Save().SettingsData.MusicVolume, 10);
    EXPECT_EQ(f.Save().SettingsData.SoundsVolume, 100);
    card->music.Get()->SetIsOn(false);
    EXPECT_EQ(f.MixerDb("Music"), -80);
    card->musicVolume.Get()->SetValue(20);
    EXPECT_EQ(f.MixerDb("Music"), -80) << "a level waits while its switch is off";
    card->music.Get()->SetIsOn(true);
    EXPECT_NEAR(f.MixerDb("Music"), -27.96f, 0.01f);

    // A damaged save's level out of range is taken as its nearest bound.
    f.Save().SettingsData.MusicVolume = 250;
    f.Save().SettingsData.SoundsVolume = -3;
    f.game.LoadScene("beach");
    f.game.Step();
    EXPECT_EQ(f.MixerDb("Music"), 0);
    EXPECT_EQ(f.MixerDb("SFX"), -80);
}

}  // namespace
}  // namespace skyfang
