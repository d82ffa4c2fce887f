/*
 * Plays music and sound effects through groups of one mixer and switches channels by setting their
 * level. OnCreate finds the mixer and connects the settings panel to SetVolume; OnStart relies on
 * that mixer and starts the looping music. PlaySound picks a clip and hands it to a source from a
 * pool that grows on demand.
 */
#include "game/foundation/AudioManager.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/VolumeEvents.hpp"

namespace skyfang {
namespace {

sf::Handle<AudioManager>& Cached() {
    static sf::Handle<AudioManager> instance;
    return instance;
}

sf::AudioMixerGroup* Group(sf::AudioMixer* mixer, size_t index) {
    if (!mixer) return nullptr;
    auto groups = mixer->FindMatchingGroups("Master");
    return index < groups.size() ? groups[index] : nullptr;
}

}  // namespace

AudioManager* AudioManager::Instance(sf::Engine& engine) {
    // The cache is shared by the whole process, so a hit counts only for the same engine and a
    // manager not yet destroyed. Otherwise the search runs again and its result, even null,
    // replaces the cached one.
    if (auto* a = Cached().Get(); a && &a->engine() == &engine && !a->Destroyed()) return a;
    auto* found = engine.FindObjectOfType<AudioManager>();
    Cached() = found;
    return found;
}

void AudioManager::OnCreate() {
    if (auto* audio = engine().Get<sf::Audio>()) audioMixer = audio->Mixer(MixerName);
    if (auto* panel = engine().FindObjectOfType<VolumeEvents>(true))
        panel->UpdateVolume.Add(this, &AudioManager::SetVolume);
}

void AudioManager::OnStart() {
    if (MusicClip.empty() || !audioMixer) return;
    musicSource = GetComponent<sf::AudioSource>();
    if (!musicSource) musicSource = &gameObject().AddComponent<sf::AudioSource>();
    musicSource->loop = true;
    musicSource->clip = MusicClip;
    musicSource->outputAudioMixerGroup = Group(audioMixer, 1);
    musicSource->Play();
}

sf::AudioSource* AudioManager::EffectSource() {
    // A source still playing is passed over, so a new effect does not cut off an earlier one;
    // three effects at once leave three sources for reuse.
    for (auto* s : effectSources)
        if (!s->isPlaying()) return s;
    auto& s = gameObject().AddComponent<sf::AudioSource>();
    s.outputAudioMixerGroup = Group(audioMixer, 2);
    effectSources.push_back(&s);
    return &s;
}

void AudioManager::PlaySound(const std::vector<std::string>& audioClips) {
    if (audioClips.empty()) return;
    const int index = engine().random().Range(0, static_cast<int>(audioClips.size()));
    sf::AudioSource* source = EffectSource();
    source->clip = audioClips[static_cast<size_t>(index)];
    source->Play();
}

void AudioManager::SetVolume(bool isActive, std::string name) {
    if (!audioMixer) return;
    audioMixer->SetFloat(name, static_cast<float>(isActive ? maxDB : minDB));
}

}  // namespace skyfang
