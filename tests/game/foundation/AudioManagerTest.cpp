/*
 * Runs the AudioManager against a real audio subsystem and reads the results back from the mixer
 * and the AudioSource components. Make builds a manager, with or without a source of volume
 * events; an engine step then lets it start its music. Levels are checked in decibels, with -80
 * for off and 0 for on.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/foundation/VolumeEvents.hpp"

using namespace skyfang;

namespace {

// The smallest component that can raise UpdateVolume, in the place of the settings window.
class Panel : public sf::Component, public VolumeEvents {};

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : audio(engine, sf::AudioConfig{{}, false}) { engine.AddSubsystem(&audio); }
    ~AudioManagerTest() override { engine.RemoveSubsystem(&audio); }
    // As a builder makes it: its links before its creation hook.
    AudioManager& Make(VolumeEvents* volume = nullptr) {
        // The clip and the volume link are set before EndConstruction, so the manager already has
        // them when its creation hook runs.
        engine.BeginConstruction();
        auto& a = engine.ActiveScene().CreateObject("Audio").AddComponent<AudioManager>();
        a.MusicClip = "Music";
        a.volumeEvents = volume;
        engine.EndConstruction();
        return a;
    }
    float Level(const char* name) {
        // No test expects this start value, so a read that leaves db untouched fails the
        // comparison.
        float db = 1234;
        audio.Mixer(AudioManager::MixerName)->GetFloat(name, db);
        return db;
    }
    // The engine is declared before audio because audio is constructed with it; destruction runs
    // in the reverse order.
    sf::Engine engine;
    sf::Audio audio;
};

}  // namespace

TEST_F(AudioManagerTest, MusicLoopsThroughTheMusicGroupAndTheSettingsPanelSwitchesLevels) {
    auto& panel = engine.ActiveScene().CreateObject("Settings").AddComponent<Panel>();
    AudioManager& manager = Make(&panel);
    engine.Step(0.02f);
    ASSERT_NE(manager.MusicSource(), nullptr);
    EXPECT_TRUE(manager.MusicSource()->loop);
    EXPECT_EQ(manager.MusicSource()->outputAudioMixerGroup->name(), "Music");
    panel.UpdateVolume.Raise(false, "Music");
    EXPECT_FLOAT_EQ(Level("Music"), -80.0f);
    // SFX goes off before Music comes back on, which shows that the two levels move separately.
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
    manager.PlaySound({});
    manager.PlaySound({"Win"});
    auto sources = manager.gameObject().GetComponents<sf::AudioSource>();
    // Two sources are the music and "Win": the empty clip before it added none.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1]->outputAudioMixerGroup->name(), "SFX");
    EXPECT_EQ(sources[1]->clip, "Win");
}
