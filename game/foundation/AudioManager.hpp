#pragma once
// The scene's sound: background music on a loop through the mixer's music group (a
// streamed clip), sound effects through its effects group, and the settings panel's
// volume switches and levels as mixer levels in dB.
// Mixing: the music ducks to duckLevel under a stinger (a win, a loss, a new dragon
// level, a rank-up) and comes back when it ends; while the game is paused (a match in
// its Settings state) the music and every game cue are held, and only menu sounds
// play (every button press is one: ClickClip). How many voices one clip may have at
// once is the sound room's voice limit.
// Clips are names of assets/Sounds; the mixer is "MasterAudioMixer", whose groups
// matching "Master" are master, music and effects in that order.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace sf { class AudioMixer; class AudioSource; }

namespace skyfang {

class VolumeEvents;

class AudioManager : public sf::Component {
public:
    static constexpr const char* MixerName = "MasterAudioMixer";

    // The active scene's manager (may be null).
    static AudioManager* Instance(sf::Engine& engine);

    std::string MusicClip;
    // The settings card's volume events (the scene's, wired by the builder before the
    // creation hook reads them; the card lives as long).
    VolumeEvents* volumeEvents = nullptr;
    std::vector<std::string> KillSoundsClips;    // a lost match (stinger)
    std::vector<std::string> WinSoundsClips;     // a won match (stinger)
    std::vector<std::string> MergeSoundsClips;   // by level, lowest first
    std::vector<std::string> UnlockSoundsClips;  // a new dragon level (stinger)
    std::vector<std::string> RankSoundsClips;    // a rank-up (stinger)
    std::string ClickClip = "Click";             // any button pressed (a menu sound)
    float clickVolume = 0.6f;
    int minDB = -80;  // a switched-off channel
    int maxDB = 0;    // a switched-on channel at 100 %
    float musicLevel = 0.5f;  // the music under the effects, at full volume settings
    float duckLevel = 0.3f;   // the share of musicLevel left under a stinger
    float duckFade = 0.25f;   // seconds the music takes to go down or back up

    // One random clip of the list as a sound effect; nothing for an empty list.
    void PlaySound(const std::vector<std::string>& audioClips);
    // The same as a stinger: the music ducks for the clip's length.
    void PlayStinger(const std::vector<std::string>& audioClips);
    // The clip of the list for level out of levels (the list spread evenly over them).
    void PlayByLevel(const std::vector<std::string>& audioClips, int level, int levels);
    // A sound of play at volume (0..1), held while the game is paused.
    void PlayCue(const std::string& clip, float volume = 1.0f);
    // A sound of the menus: heard even while the game is paused.
    void PlayMenu(const std::string& clip, float volume = 1.0f);
    // Holds the music and the game's cues (true) or lets them go on (false).
    void SetGamePaused(bool paused);
    bool GamePaused() const { return gamePaused; }
    bool Ducked() const { return duckUntil > Now(); }

    // Mixer parameter name ("Music" or "SFX") on or off; the level stays as it was.
    void SetVolume(bool isActive, std::string name);
    // Mixer parameter name at percent (0..100) of full level, while switched on.
    void SetLevel(std::string name, int percent);
    // The level in dB of a volume percentage: a square curve, so the slider's middle
    // sounds like the middle (50 % is -12 dB); 0 % is minDB.
    float PercentToDb(int percent) const;
    sf::AudioSource* MusicSource() const { return musicSource; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void Update() override;

private:
    struct Channel {
        bool on = true;
        int percent = 100;
    };
    sf::AudioSource* EffectSource(bool menu);
    void Apply(const std::string& name);
    double Now() const;

    sf::AudioSource* musicSource = nullptr;
    sf::AudioMixer* audioMixer = nullptr;
    // Effect sources are reused once their clip has ended; menu sources are never held.
    std::vector<sf::AudioSource*> effectSources;
    std::vector<sf::AudioSource*> menuSources;
    std::map<std::string, Channel> channels;
    double duckUntil = 0;
    float duck = 1;
    bool gamePaused = false;
};

}  // namespace skyfang
