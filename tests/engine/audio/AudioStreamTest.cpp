// Streamed music, the voice limit per clip and sources that hold their voices.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"

namespace {

using namespace sf;

struct AudioStream : testing::Test {
    Engine engine;
    std::unique_ptr<Audio> audio;
    AudioMixer* mixer = nullptr;
    void SetUp() override {
        audio = std::make_unique<Audio>(engine);
        engine.AddSubsystem(audio.get());
        mixer = audio->Mixer("MasterAudioMixer");
        ASSERT_NE(mixer, nullptr);
        ASSERT_TRUE(audio->DeviceOpen());
    }
    void TearDown() override {
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(audio.get());
    }
    AudioSource& Music(const char* clip) {
        auto& src = engine.ActiveScene().CreateObject(clip).AddComponent<AudioSource>();
        src.clip = clip;
        src.loop = true;
        src.stream = true;
        src.outputAudioMixerGroup = mixer->FindMatchingGroups("Master")[1];
        return src;
    }
};

// Each theme loops whole: its tags put the loop at the file's start and length, and a
// minute and a half at least passes before it repeats.
TEST_F(AudioStream, ThemesStreamWithLoopTagsOverTheirWholeLength) {
    for (const char* name : {"MusicHangar", "MusicArena", "MusicSurvival"}) {
        const AudioClip* clip = audio->Stream(name);
        ASSERT_TRUE(clip && clip->music) << name;
        EXPECT_EQ(clip->chunk, nullptr) << name << ": nothing decoded up front";
        EXPECT_GE(clip->length, 90.0f) << name;
        EXPECT_NEAR(Mix_GetMusicLoopStartTime(clip->music), 0.0, 1e-6) << name;
        EXPECT_NEAR(Mix_GetMusicLoopLengthTime(clip->music), clip->length, 0.01) << name;
    }
    EXPECT_EQ(audio->Stream("NoSuchClip"), nullptr);
    EXPECT_EQ(audio->Stream("../Settings/Sdk"), nullptr);
}

TEST_F(AudioStream, OneStreamPlaysTheMusicGroupSetsItsLevelAndANewOneTakesOver) {
    auto& hangar = Music("MusicHangar");
    hangar.Play();
    ASSERT_TRUE(hangar.isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    mixer->SetFloat("Music", -6.0206f);
    hangar.volume = 0.5f;
    engine.Step(0.016f);
    EXPECT_NEAR(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4, 1);
    mixer->SetFloat("Music", 0);

    auto& arena = Music("MusicArena");
    arena.Play();
    EXPECT_TRUE(arena.isPlaying());
    EXPECT_FALSE(hangar.isPlaying()) << "one stream at a time";
    hangar.Stop();  // stopping a source that lost the stream leaves the new one alone
    EXPECT_TRUE(arena.isPlaying());
    arena.gameObject().SetActive(false);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A held source stays held through an app pause and its resume, and goes on when let go.
TEST_F(AudioStream, AHeldSourceOutlastsAnAppPause) {
    auto& music = Music("MusicHangar");
    auto& effect = engine.ActiveScene().CreateObject("fx").AddComponent<AudioSource>();
    effect.clip = "Buy";
    effect.loop = true;
    music.Play();
    effect.Play();
    const int channel = effect.Channel();
    ASSERT_GE(channel, 0);
    music.Pause();
    effect.Pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(channel), 1);
    engine.SetAppPaused(true);
    engine.SetAppPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_TRUE(music.isPlaying() && effect.isPlaying()) << "held, not stopped";
    music.UnPause();
    effect.UnPause();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_Paused(channel), 0);
}

// A spree of one clip keeps at most the limit of voices, the newest; other clips are
// not touched.
TEST_F(AudioStream, AClipKeepsToItsVoiceLimit) {
    auto& src = engine.ActiveScene().CreateObject("fx").AddComponent<AudioSource>();
    src.clip = "Buy";
    src.loop = true;
    src.Play();
    for (int i = 0; i < 9; ++i) src.PlayOneShot("Bite1");
    EXPECT_EQ(audio->VoicesOf("Bite1"), AudioConfig{}.voicesPerClip);
    EXPECT_TRUE(src.isPlaying()) << "another clip keeps its voice";
    EXPECT_EQ(audio->VoicesOf("Buy"), 1);
}

}  // namespace
