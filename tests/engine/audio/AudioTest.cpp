/*
 * Drives the engine's sound layer through its sources and mixer groups and then asks SDL_mixer
 * what really happened. Fixture tests share one pattern: create a source in the active scene, play
 * it, step the engine when a changed level has to reach the device, and read channels or the music
 * stream back with Mix_ calls. Tests that need another configuration, driver or log build their
 * own Engine and Audio. In both kinds the scenes are emptied before the subsystem is removed,
 * because the sources depend on it while they live.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;

// Gives each test a fresh engine with one registered Audio and the shared mixer. The members are
// destroyed in reverse order, so audio dies before engine; that is why TearDown has to detach it
// by hand.
struct AudioTest : testing::Test {
    Engine engine;
    std::unique_ptr<Audio> audio;
    // Borrowed from audio, so it is valid only as long as audio is.
    AudioMixer* mixer = nullptr;
    void SetUp() override {
        audio = std::make_unique<Audio>(engine);
        engine.AddSubsystem(audio.get());
        mixer = audio->Mixer("MasterAudioMixer");
        ASSERT_NE(mixer, nullptr);
    }
    void TearDown() override {
        // The sources must go while Audio is still registered. With the two lines swapped they
        // would be torn down after their subsystem had left the engine.
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(audio.get());
    }
    // Makes an object named after the clip and routes its source to a group by index: 0 is Master,
    // 1 Music, 2 SFX. The index is not checked, so it must stay within those three; the order
    // itself is pinned by the first test below.
    AudioSource& Source(const char* clip, int group, bool loop = false) {
        auto& src = engine.ActiveScene().CreateObject(clip).AddComponent<AudioSource>();
        src.clip = clip;
        src.loop = loop;
        src.outputAudioMixerGroup = mixer->FindMatchingGroups("Master")[static_cast<size_t>(group)];
        return src;
    }
    // The same source in the Music group, but streamed: it plays as SDL_mixer's single music
    // stream and not on a channel, so its state is read with the Mix_...Music calls. The flag has
    // to be set before Play.
    AudioSource& Music(const char* clip) {
        auto& src = Source(clip, 1, true);
        src.stream = true;
        return src;
    }
};

TEST_F(AudioTest, MasterAudioMixerGroupsComeInMasterMusicSfxOrder) {
    auto groups = mixer->FindMatchingGroups("Master");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->name(), "Master");
    EXPECT_EQ(groups[1]->name(), "Music");
    EXPECT_EQ(groups[2]->name(), "SFX");
    // Searching for Master brings back the whole tree, while searching for SFX brings back that
    // one group.
    EXPECT_EQ(mixer->FindMatchingGroups("SFX").size(), 1u);
    // Starts at 1 so that the 0 expected below can only have been written by GetFloat.
    float db = 1;
    EXPECT_TRUE(mixer->GetFloat("Music", db));
    EXPECT_EQ(db, 0);
    // The mixer has no parameter called Volume, so both the setter and the getter answer false.
    EXPECT_FALSE(mixer->SetFloat("Volume", -10));
    EXPECT_FALSE(mixer->GetFloat("Volume", db));
    EXPECT_EQ(audio->Mixer("MasterAudioMixer"), mixer) << "one shared mixer per name";
}

TEST_F(AudioTest, SfxAtMinus80SilencesEffectsButNotMusic) {
    ASSERT_TRUE(audio->DeviceOpen());
    // Here the music is an ordinary looping clip in the Music group, not a stream. Both sources
    // therefore sit on channels, and their levels can be compared with Mix_Volume.
    auto& music = Source("Buy", 1, true);
    auto& effect = Source("Coin", 2, true);
    music.Play();
    effect.Play();
    ASSERT_TRUE(music.isPlaying());
    ASSERT_TRUE(effect.isPlaying());
    ASSERT_TRUE(mixer->SetFloat("SFX", -80));
    // The levels are read after a frame, which carries the mixer's new value to the channels.
    // Passing -1 to Mix_Volume only asks for the level and leaves it as it is.
    engine.Step(0.016f);
    EXPECT_EQ(Mix_Volume(effect.Channel(), -1), 0);
    EXPECT_EQ(Mix_Volume(music.Channel(), -1), MIX_MAX_VOLUME);
    EXPECT_TRUE(effect.isPlaying()) << "silenced, not stopped";

    // The same check the other way round: effects return to full level and the music falls silent,
    // so neither group's level leaks into the other.
    mixer->SetFloat("SFX", 0);
    mixer->SetFloat("Music", -80);
    engine.Step(0.016f);
    EXPECT_EQ(Mix_Volume(effect.Channel(), -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(music.Channel(), -1), 0);
}

// The gain is 10 to the power of dB / 20: -20 dB gives 10^-1 = 0.1, and -6.0206 dB gives about
// 0.5. From -80 dB down it is expected to be zero. Master stays at 0 dB, a factor of 1, so the SFX
// value alone decides the result.
TEST_F(AudioTest, DecibelsMapToGainThroughTheGroupTree) {
    struct Case { float db; float gain; };
    for (Case c : {Case{0, 1}, Case{-80, 0}, Case{-200, 0}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}}) {
        mixer->SetFloat("SFX", c.db);
        EXPECT_NEAR(mixer->Gain(mixer->FindGroup("SFX")), c.gain, 1e-4) << c.db << " dB";
    }
    // The loop left SFX at -20 dB. Without this reset the volume below would come out as 0.5 * 0.1
    // = 0.05.
    mixer->SetFloat("SFX", 0);
    auto& src = Source("Coin", 2);
    src.volume = 0.5f;
    EXPECT_FLOAT_EQ(src.EffectiveVolume(), 0.5f);
    src.mute = true;
    EXPECT_EQ(src.EffectiveVolume(), 0);
}

TEST_F(AudioTest, OneShotEndsLoopKeepsPlayingAndDisableStops) {
    auto& once = Source("Click", 2);
    auto& loop = Source("Merge1", 2, true);
    once.Play();
    loop.Play();
    const float clickLength = audio->Clip("Click")->length;
    // The bounds also keep the wait short: a click under 0.2 s means a delay of at most 350 ms.
    EXPECT_GT(clickLength, 0.01f);
    EXPECT_LT(clickLength, 0.2f);
    // The dummy driver plays in real time.
    SDL_Delay(static_cast<Uint32>(clickLength * 1000) + 150);
    engine.Step(0.016f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
    loop.gameObject().SetActive(false);
    EXPECT_FALSE(loop.isPlaying());
    // Both voices are given back, the one that ran out and the one whose object was switched off.
    EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndUnknownClipIsSilent) {
    auto& obj = engine.ActiveScene().CreateObject("music");
    // On an active object the component would be created and enabled inside AddComponent, before
    // the fields below are set. Switching the object off first delays that until SetActive(true),
    // when playOnAwake can be seen.
    obj.SetActive(false);
    auto& src = obj.AddComponent<AudioSource>();
    src.clip = "Click";
    src.loop = true;
    src.playOnAwake = true;
    obj.SetActive(true);
    EXPECT_TRUE(src.isPlaying());
    src.clip = "NoSuchClip";
    // The source was still looping Click, so this also shows that playing an unknown clip ends the
    // sound it had.
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    // A clip name that climbs out with dots or is an absolute path gives silence, like an unknown
    // name.
    for (const char* outside : {"../Settings/Sdk", "/usr/share/sounds/alsa/Front_Center"}) {
        src.clip = outside;
        src.Play();
        EXPECT_FALSE(src.isPlaying()) << outside;
    }
}

TEST_F(AudioTest, AppPausePausesEveryChannelAndResumeGoesOn) {
    auto& music = Source("Buy", 1, true);
    music.Play();
    const int channel = music.Channel();
    ASSERT_GE(channel, 0);
    // No frame is stepped here: the pause and the resume reach the channel within the call itself.
    engine.SetAppPaused(true);
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_TRUE(music.isPlaying()) << "paused, not stopped";
    engine.SetAppPaused(false);
    EXPECT_EQ(Mix_Paused(channel), 0);
}

// Each theme loops whole: its tags put the loop at the file's start and length, and a
// minute and a half at least passes before it repeats.
TEST_F(AudioTest, ThemesStreamWithLoopTagsOverTheirWholeLength) {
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

TEST_F(AudioTest, OneStreamPlaysTheMusicGroupSetsItsLevelAndANewOneTakesOver) {
    ASSERT_TRUE(audio->DeviceOpen());
    auto& hangar = Music("MusicHangar");
    hangar.Play();
    ASSERT_TRUE(hangar.isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    mixer->SetFloat("Music", -6.0206f);
    hangar.volume = 0.5f;
    engine.Step(0.016f);
    // The source's 0.5 times the group's 0.5 is a quarter: 128 / 4 = 32 on SDL_mixer's scale, give
    // or take 1 for rounding.
    EXPECT_NEAR(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4, 1);
    mixer->SetFloat("Music", 0);

    auto& arena = Music("MusicArena");
    arena.Play();
    EXPECT_TRUE(arena.isPlaying());
    EXPECT_FALSE(hangar.isPlaying()) << "one stream at a time";
    hangar.Stop();  // stopping a source that lost the stream leaves the new one alone
    EXPECT_TRUE(arena.isPlaying());
    // Switching off the object that owns the stream stops it, so no music is left playing.
    arena.gameObject().SetActive(false);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A held source stays held through an app pause and its resume, and goes on when let go.
TEST_F(AudioTest, AHeldSourceOutlastsAnAppPause) {
    auto& music = Music("MusicHangar");
    // One source is streamed and one sits on a channel, because SDL_mixer pauses the two kinds
    // separately and the hold has to survive in both.
    auto& effect = Source("Buy", 2, true);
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
TEST_F(AudioTest, AClipKeepsToItsVoiceLimit) {
    auto& src = Source("Buy", 2, true);
    src.Play();
    // The limit is taken from the default AudioConfig, so this loop has to play at least that many
    // shots for the check to hold.
    for (int i = 0; i < 9; ++i) src.PlayOneShot("Bite1");
    EXPECT_EQ(audio->VoicesOf("Bite1"), AudioConfig{}.voicesPerClip);
    EXPECT_TRUE(src.isPlaying()) << "another clip keeps its voice";
    EXPECT_EQ(audio->VoicesOf("Buy"), 1);
}

// Each case breaks one rule: no groups at all, a parent that is not defined, a name used twice,
// and an exposed parameter aimed at an unknown group. The AssetError must name the field at fault.
TEST(AudioMixerAsset, MalformedMixerNamesTheFault) {
    sftest::TempDir dir;
    struct Case { const char* json; const char* field; };
    const Case cases[] = {
        {R"({"groups": []})", "groups"},
        {R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Nope"}]})", "parent"},
        {R"({"groups": [{"name": "Master"}, {"name": "Master"}]})", "name"},
        {R"({"groups": [{"name": "Master"}], "exposed": [{"name": "SFX", "group": "SFX"}]})", "group"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "Bad.json") << c.json;
        // Mixers are shared by name within one Audio, so every case gets a new one to make sure
        // that Bad is read from disk again.
        Engine engine;
        Audio audio(engine, AudioConfig{dir.Path(), false});
        try {
            audio.Mixer("Bad");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(e.field.find(c.field), std::string::npos) << e.what();
        }
    }
    Engine engine;
    Audio audio(engine, AudioConfig{dir.Path(), false});
    // A file that is not there gives null, while a malformed one throws.
    EXPECT_EQ(audio.Mixer("Missing"), nullptr);
}

TEST(AudioSilent, WithoutADeviceEverythingStillAnswers) {
    Engine engine;
    Audio audio(engine, AudioConfig{{}, false});
    engine.AddSubsystem(&audio);
    EXPECT_FALSE(audio.DeviceOpen());
    auto& src = engine.ActiveScene().CreateObject("s").AddComponent<AudioSource>();
    src.clip = "Click";
    src.loop = true;
    src.outputAudioMixerGroup = audio.Mixer("MasterAudioMixer")->FindMatchingGroups("Master")[1];
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    // -1 means that no channel is behind the source. It still counts as playing, and since it
    // loops it goes on until Stop.
    EXPECT_EQ(src.Channel(), -1);
    engine.Step(0.016f);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    engine.scenes().UnloadAll();
    engine.RemoveSubsystem(&audio);
}

// A driver that cannot start, or a device that cannot open (the disk driver aimed at a
// folder that does not exist), falls back to the dummy driver: the device opens on its
// own thread while the caller goes on, a looping clip plays on a channel, one warning.
TEST(AudioFallback, NoUsableDeviceEndsOnTheDummyDriverWithAWarning) {
    sftest::TempDir dir;
    std::ofstream(dir / "skyfang.log").close();
    for (const char* driver : {"no-such-driver", "disk"}) {
        // Both variables have to be set before Audio is constructed, since SDL looks at them when
        // it starts its audio driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (dir / "missing" / "out.raw").c_str(), 1);
        Log::Open(dir / "skyfang.log");
        {
            Engine engine;
            Audio audio(engine);
            engine.AddSubsystem(&audio);
            auto& src = engine.ActiveScene().CreateObject("s").AddComponent<AudioSource>();
            src.clip = "Click";
            src.loop = true;
            src.Play();
            EXPECT_GE(src.Channel(), 0) << driver;
            EXPECT_TRUE(audio.DeviceOpen()) << driver;
            EXPECT_EQ(audio.DriverName(), "dummy") << driver;
            engine.Step(0.016f);
            EXPECT_TRUE(src.isPlaying()) << driver;
            engine.scenes().UnloadAll();
            engine.RemoveSubsystem(&audio);
        }
        Log::Close();
        std::ifstream in(dir / "skyfang.log");
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("[warning] sound: no audio device ("), std::string::npos) << driver << "\n" << log;
        EXPECT_NE(log.find("playing into the dummy driver"), std::string::npos) << driver;
    }
    // The environment belongs to the whole process, so later tests would inherit the broken driver
    // if it were not put back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
}

// Clips named for preloading are read while the device opens; a missing one is warned
// about once, as on first use.
TEST(AudioPreload, PreloadedClipsAreReadWithTheDeviceAndMissingOnesWarnedOnce) {
    sftest::TempDir dir;
    Log::Open(dir / "skyfang.log");
    {
        Engine engine;
        AudioConfig config;
        // NoSuchClip is asked for twice, here and through Clip below, yet the log may hold just
        // one warning about it.
        config.preload = {"StingerWin", "NoSuchClip"};
        Audio audio(engine, config);
        const AudioClip* music = audio.Clip("StingerWin");
        ASSERT_NE(music, nullptr);
        EXPECT_NE(music->chunk, nullptr);
        EXPECT_GT(music->length, 0.5f);
        EXPECT_EQ(audio.Clip("NoSuchClip"), nullptr);
    }
    Log::Close();
    std::ifstream in(dir / "skyfang.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto first = log.find("no clip named 'NoSuchClip'");
    ASSERT_NE(first, std::string::npos) << log;
    // The search goes on one character past the first hit, so it finds a second warning but not
    // the same one again.
    EXPECT_EQ(log.find("no clip named 'NoSuchClip'", first + 1), std::string::npos) << log;
}

}  // namespace
