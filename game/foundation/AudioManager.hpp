#pragma once
// The scene's sound: background music on a loop through the mixer's music group,
// sound effects (the match's win and loss jingles) through its effects group, and
// the two volume switches of the settings panel as mixer levels in dB.
// Clips are names of assets/Sounds; the mixer is "MasterAudioMixer", whose groups
// matching "Master" are master, music and effects in that order.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace sf { class AudioMixer; class AudioSource; }

namespace skyfang {

class AudioManager : public sf::Component {
public:
    static constexpr const char* MixerName = "MasterAudioMixer";

    // The cached manager of that engine, else the first one in its scenes (may be null).
    static AudioManager* Instance(sf::Engine& engine);

    std::string MusicClip;
    std::vector<std::string> KillSoundsClips;    // a lost match
    std::vector<std::string> WinSoundsClips;     // a won match
    std::vector<std::string> MergeSoundsClips;
    std::vector<std::string> UnlockSoundsClips;
    int minDB = -80;  // a switched-off channel
    int maxDB = 0;    // a switched-on channel

    // One random clip of the list as a sound effect; nothing for an empty list.
    void PlaySound(const std::vector<std::string>& audioClips);
    // Mixer parameter name ("Music" or "SFX") to maxDB when on, minDB when off.
    void SetVolume(bool isActive, std::string name);
    sf::AudioSource* MusicSource() const { return musicSource; }

    void OnCreate() override;
    void OnStart() override;

private:
    sf::AudioSource* EffectSource();

    sf::AudioSource* musicSource = nullptr;
    sf::AudioMixer* audioMixer = nullptr;
    // Effect sources are reused once their clip has ended.
    std::vector<sf::AudioSource*> effectSources;
};

}  // namespace skyfang
