/*
 * Tests small shared helpers on a bare engine: the audio manager's music and mixer levels, the
 * delayed button fade and the two singleton bases. The audio tests share a fixture that attaches
 * an audio subsystem, and volume changes travel from a panel's event through the manager to the
 * mixer, where they are read back in decibels. The tests make their objects first and then step
 * the engine, because starts, fades and scene loads take effect as it runs.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/foundation/FadeBttn.hpp"
#include "game/foundation/SingletonAutoMono.hpp"
#include "game/foundation/SingletonMono.hpp"
#include "game/foundation/VolumeEvents.hpp"

using namespace skyfang;

namespace {

void Advance(sf::Engine& e, float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) e.Step(0.02f);
}

// The smallest component that carries VolumeEvents, enough for the manager to subscribe to without
// the real settings screen.
class Panel : public sf::Component, public VolumeEvents {};

// engine is declared before audio, so it is built first and destroyed last. The destructor
// detaches audio while both still exist, so the engine is not left with a pointer to a dead
// subsystem.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : audio(engine, sf::AudioConfig{{}, false}) { engine.AddSubsystem(&audio); }
    ~AudioManagerTest() override { engine.RemoveSubsystem(&audio); }
    // The clip is set before the caller's first Step, after which the tests expect a music source.
    AudioManager& Make() {
        auto& a = engine.ActiveScene().CreateObject("Audio").AddComponent<AudioManager>();
        a.MusicClip = "Music";
        return a;
    }
    float Level(const char* name) {
        // An impossible level: if the mixer does not know the parameter and leaves db alone, the
        // comparison fails instead of passing as 0 dB.
        float db = 1234;
        audio.Mixer(AudioManager::MixerName)->GetFloat(name, db);
        return db;
    }
    sf::Engine engine;
    sf::Audio audio;
};

}  // namespace

TEST_F(AudioManagerTest, MusicLoopsThroughTheMusicGroupAndTheSettingsPanelSwitchesLevels) {
    // The panel exists before the manager's first step, so the manager can find it when it starts.
    auto& panel = engine.ActiveScene().CreateObject("Settings").AddComponent<Panel>();
    AudioManager& manager = Make();
    engine.Step(0.02f);
    ASSERT_NE(manager.MusicSource(), nullptr);
    EXPECT_TRUE(manager.MusicSource()->loop);
    EXPECT_EQ(manager.MusicSource()->outputAudioMixerGroup->name(), "Music");
    // Off is -80 dB and on is 0 dB. SFX is switched off before Music comes back on, which shows
    // that each parameter moves by itself.
    panel.UpdateVolume.Raise(false, "Music");
    EXPECT_FLOAT_EQ(Level("Music"), -80.0f);
    panel.UpdateVolume.Raise(false, "SFX");
    panel.UpdateVolume.Raise(true, "Music");
    EXPECT_FLOAT_EQ(Level("Music"), 0.0f);
    EXPECT_FLOAT_EQ(Level("SFX"), -80.0f);
    EXPECT_EQ(AudioManager::Instance(engine), &manager);
}

TEST_F(AudioManagerTest, WithoutASettingsPanelMusicPlaysAndLevelsStay) {
    AudioManager& manager = Make();
    engine.Step(0.02f);
    EXPECT_NE(manager.MusicSource(), nullptr);
    EXPECT_FLOAT_EQ(Level("Music"), 0.0f);
    // An empty sound adds no source, so the two counted below are the music and "Win", in the
    // order they were added.
    manager.PlaySound({});
    manager.PlaySound({"Win"});
    auto sources = manager.gameObject().GetComponents<sf::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1]->outputAudioMixerGroup->name(), "SFX");
    EXPECT_EQ(sources[1]->clip, "Win");
}

TEST(FadeBttn, EveryEnableRestartsTheDelayedFade) {
    sf::Engine engine;
    auto& obj = engine.ActiveScene().CreateObject("Button");
    auto& group = obj.AddComponent<sf::CanvasGroup>();
    // Adding the component already enables it: the group is hidden and locked at once, before any
    // step.
    obj.AddComponent<FadeBttn>();
    EXPECT_FALSE(group.interactable);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    // The delay lies between 1.9 s and 2.1 s; a second later the fade is nearly complete.
    Advance(engine, 1.9f);
    EXPECT_FALSE(group.interactable);
    Advance(engine, 0.2f);
    EXPECT_TRUE(group.interactable) << "pressable from the moment the fade begins";
    Advance(engine, 1.0f);
    EXPECT_GT(group.alpha, 0.9f);
    // Toggling the object starts from zero again. One second later alpha is still 0, so neither
    // the old fade nor the old delay carries over.
    obj.SetActive(false);
    obj.SetActive(true);
    EXPECT_FALSE(group.interactable);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    Advance(engine, 1.0f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

namespace {
// Jukebox is created by its first GetInstance call, while Hud's GetInstance gives null until a Hud
// has been added to an object.
class Jukebox : public SingletonAutoMono<Jukebox> {};
class Hud : public SingletonMono<Hud> {};
}  // namespace

TEST(Singletons, AutoMonoIsMadeOnceAndSurvivesLoadsAndMonoEndsWithItsObject) {
    sf::Engine engine;
    engine.scenes().Register({"A", 0, nullptr});
    Jukebox* j = Jukebox::GetInstance(engine);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->gameObject().name, "Jukebox");
    EXPECT_EQ(Jukebox::GetInstance(engine), j);
    EXPECT_EQ(Hud::GetInstance(), nullptr);
    auto& hudObject = engine.ActiveScene().CreateObject("Hud");
    Hud& hud = hudObject.AddComponent<Hud>();
    EXPECT_EQ(Hud::GetInstance(), &hud);
    // The load removes the old scene's objects, and Hud's instance goes back to null with its
    // object instead of dangling.
    engine.scenes().LoadScene(0);
    engine.Step(0.02f);
    EXPECT_EQ(Hud::GetInstance(), nullptr);
    EXPECT_EQ(Jukebox::GetInstance(engine), j);
}
