/*
 * Plays the scene's music, game cues and menu sounds, and turns volume settings into mixer levels.
 * OnCreate registers the service and hooks up the events; OnStart needs the mixer found there
 * before it can start the music. Game sounds go through PlayCue, which drops them during a pause,
 * while PlayMenu ignores the pause. PlayStinger also moves duckUntil forward, and Update turns
 * that into a gradual change of the music's volume.
 */
#include "game/foundation/AudioManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/foundation/VolumeEvents.hpp"

namespace skyfang {
namespace {

sf::AudioMixerGroup* Group(sf::AudioMixer* mixer, size_t index) {
    if (!mixer) return nullptr;
    auto groups = mixer->FindMatchingGroups("Master");
    return index < groups.size() ? groups[index] : nullptr;
}

}  // namespace

AudioManager* AudioManager::Instance(sf::Engine& engine) {
    auto* a = engine.Get<AudioManager>();
    return a && !a->Destroyed() ? a : nullptr;
}

void AudioManager::OnCreate() {
    // The scene's manager (scenes are cleared before the next one is built).
    engine().services().Add<AudioManager>(this);
    if (auto* audio = engine().Get<sf::Audio>()) audioMixer = audio->Mixer(MixerName);
    if (auto* panel = volumeEvents) {
        panel->UpdateVolume.Add(this, &AudioManager::SetVolume);
        panel->UpdateLevel.Add(this, &AudioManager::SetLevel);
    }
    if (auto* events = engine().Get<sf::EventSystem>())
        events->ButtonPressed.Subscribe(*this, [this](sf::Button&) { PlayMenu(ClickClip, clickVolume); });
}

void AudioManager::OnStart() {
    if (MusicClip.empty() || !audioMixer) return;
    musicSource = GetComponent<sf::AudioSource>();
    if (!musicSource) musicSource = &gameObject().AddComponent<sf::AudioSource>();
    musicSource->loop = true;
    musicSource->stream = true;  // minutes of music: decoded as it plays, never read whole
    musicSource->clip = MusicClip;
    musicSource->outputAudioMixerGroup = Group(audioMixer, 1);
    musicSource->volume = duck * musicLevel;
    musicSource->Play();
    // SetGamePaused reaches only a source that already exists, so a pause set before the start is
    // applied here.
    if (gamePaused) musicSource->Pause();
}

double AudioManager::Now() const { return engine().time().unscaledTime; }

void AudioManager::Update() {
    if (!musicSource) return;
    // The duck follows the real clock: a stinger at the end of a match still ends.
    const float target = Ducked() ? duckLevel : 1.0f;
    // Scaled by the distance between full and ducked level, so a whole fade takes duckFade
    // seconds: with 0.25 and duckLevel 0.3, a frame of 0.05 s moves 0.14 of the 0.7. A duckFade of
    // 0 jumps at once.
    const float step = duckFade > 0 ? engine().time().unscaledDeltaTime / duckFade * (1 - duckLevel) : 1.0f;
    duck = duck < target ? std::min(target, duck + step) : std::max(target, duck - step);
    musicSource->volume = duck * musicLevel;
}

// Reuses the first idle source of the pool and adds one only when all are busy, so a pool grows to
// its peak of simultaneous sounds. Separate pools let SetGamePaused hold the cues without touching
// menu sounds.
sf::AudioSource* AudioManager::EffectSource(bool menu) {
    auto& pool = menu ? menuSources : effectSources;
    for (auto* s : pool)
        if (!s->isPlaying()) return s;
    auto& s = gameObject().AddComponent<sf::AudioSource>();
    s.outputAudioMixerGroup = Group(audioMixer, 2);
    pool.push_back(&s);
    return &s;
}

void AudioManager::PlaySound(const std::vector<std::string>& audioClips) {
    if (audioClips.empty()) return;
    const int index = engine().random().Range(0, static_cast<int>(audioClips.size()));
    PlayCue(audioClips[static_cast<size_t>(index)]);
}

void AudioManager::PlayStinger(const std::vector<std::string>& audioClips) {
    if (audioClips.empty() || gamePaused) return;
    const int index = engine().random().Range(0, static_cast<int>(audioClips.size()));
    const std::string& clip = audioClips[static_cast<size_t>(index)];
    PlayCue(clip);
    auto* audio = engine().Get<sf::Audio>();
    const sf::AudioClip* c = audio ? audio->Clip(clip) : nullptr;
    // The later end wins, so a short stinger started during a long one doesn't cut the duck short;
    // a clip that isn't found causes no duck.
    if (c) duckUntil = std::max(duckUntil, Now() + c->length);
}

void AudioManager::PlayByLevel(const std::vector<std::string>& audioClips, int level, int levels) {
    if (audioClips.empty()) return;
    const int n = static_cast<int>(audioClips.size());
    // Three clips over 24 levels: level 7 gives 7 * 3 / 24 = 0, level 8 gives 1 and level 23 gives
    // 2. Without a level count the level itself is the index, clamped to the list.
    const int index = levels > 0 ? std::clamp(level * n / levels, 0, n - 1) : std::clamp(level, 0, n - 1);
    PlayCue(audioClips[static_cast<size_t>(index)]);
}

void AudioManager::PlayCue(const std::string& clip, float volume) {
    // A paused game is silent: a cue raised meanwhile (a late event) is dropped, not queued.
    if (clip.empty() || gamePaused) return;
    sf::AudioSource* source = EffectSource(false);
    source->clip = clip;
    source->volume = std::clamp(volume, 0.0f, 1.0f);
    source->Play();
}

void AudioManager::PlayMenu(const std::string& clip, float volume) {
    if (clip.empty()) return;
    sf::AudioSource* source = EffectSource(true);
    source->clip = clip;
    source->volume = std::clamp(volume, 0.0f, 1.0f);
    source->Play();
}

void AudioManager::SetGamePaused(bool paused) {
    if (gamePaused == paused) return;
    gamePaused = paused;
    for (auto* s : effectSources) paused ? s->Pause() : s->UnPause();
    if (musicSource) paused ? musicSource->Pause() : musicSource->UnPause();
}

float AudioManager::PercentToDb(int percent) const {
    const float p = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    if (p <= 0) return static_cast<float>(minDB);
    // Forty times the logarithm is the square curve in dB: with maxDB 0, 10 % gives -40 and 1 %
    // gives -80. The outer max keeps the result from going below minDB.
    return std::max(static_cast<float>(maxDB) + 40.0f * std::log10(p), static_cast<float>(minDB));
}

void AudioManager::Apply(const std::string& name) {
    if (!audioMixer) return;
    const Channel& c = channels[name];
    audioMixer->SetFloat(name, c.on ? PercentToDb(c.percent) : static_cast<float>(minDB));
}

void AudioManager::SetVolume(bool isActive, std::string name) {
    channels[name].on = isActive;
    Apply(name);
}

// The percentage is remembered while the channel is off: set to 50 then, the channel stays at
// minDB until SetVolume switches it on at about -12 dB.
void AudioManager::SetLevel(std::string name, int percent) {
    channels[name].percent = std::clamp(percent, 0, 100);
    Apply(name);
}

void AudioManager::OnDestroy() { engine().services().Remove<AudioManager>(this); }

}  // namespace skyfang
