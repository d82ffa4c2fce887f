/*
 * Turns a source's settings into calls on the engine's Audio subsystem, looked up afresh for each
 * call. Play keeps the returned voice id, which isPlaying, Channel and the next Play use; 0 means
 * no main clip. Enabling may start the clip, while disabling and destroying both go through Stop.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Engine.hpp"

namespace sf {

Audio* AudioSource::Room() const { return engine().Get<Audio>(); }

void AudioSource::Play() {
    Audio* audio = Room();
    if (!audio) return;
    if (voice) audio->Stop(voice);
    // Cleared before the lookup, so a clip that is not found leaves no stale id behind.
    voice = 0;
    const AudioClip* c = stream ? audio->Stream(clip) : audio->Clip(clip);
    if (c) voice = audio->Play(*this, *c, loop, 1.0f);
}

void AudioSource::Pause() {
    if (Audio* audio = Room()) audio->PauseAll(*this, true);
}

void AudioSource::UnPause() {
    if (Audio* audio = Room()) audio->PauseAll(*this, false);
}

void AudioSource::Stop() {
    // One-shots never store their id in voice, so stopping by source is what reaches them too.
    if (Audio* audio = Room()) audio->StopAll(*this);
    voice = 0;
}

bool AudioSource::isPlaying() const {
    Audio* audio = Room();
    return audio && voice && audio->IsPlaying(voice);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    Audio* audio = Room();
    if (!audio) return;
    if (const AudioClip* c = audio->Clip(clipName)) audio->Play(*this, *c, false, volumeScale);
}

int AudioSource::Channel() const {
    Audio* audio = Room();
    return audio && voice ? audio->ChannelOf(voice) : -1;
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    float v = std::clamp(volume, 0.0f, 1.0f);
    if (outputAudioMixerGroup) v *= outputAudioMixerGroup->audioMixer().Gain(outputAudioMixerGroup);
    return v;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace sf
