#pragma once
// Plays a clip (by name, from assets/Sounds) through a mixer group. The output group
// comes from a mixer of the Audio room (FindMatchingGroups); null plays straight to
// the output at the source's own volume. With playOnAwake the source starts each time
// it is enabled; disabling or destroying it stops what it plays. With stream set the
// main clip is streamed (long music: decoded as it plays, one stream at a time). Pause
// holds what it plays until UnPause. Without an Audio room in the engine every call is
// a silent no-op.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace sf {

class Audio;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;   // 0..1
    bool mute = false;
    bool playOnAwake = false;
    bool stream = false;  // the main clip plays on the music stream
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    // Starts clip from its beginning (stopping what this source played before).
    void Play();
    void Stop();
    bool isPlaying() const;
    void Pause();
    void UnPause();
    // Plays a clip once beside the main one; it ends by itself or when the source stops.
    void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
    // The mixer channel of the main clip, -1 when it is not playing, Audio::StreamChannel
    // while it streams.
    int Channel() const;
    // What the source asks the channel for: volume x group gain, 0 when muted.
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Audio* Room() const;
    uint64_t voice = 0;
};

}  // namespace sf
