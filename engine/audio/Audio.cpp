#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {
namespace {

constexpr int FirstChannels = 32;
constexpr int MaxChannels = 256;

// SDL's dummy driver sleeps one buffer at a time, and closing the device waits for
// that sleep: a short buffer keeps every exit from waiting on it.
constexpr int DeviceChunk = 1024;
constexpr int DummyChunk = 256;

bool OpenMixer(int chunk, std::string& error) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, chunk) == 0) return true;
    error = Mix_GetError();
    return false;
}

// Clip and mixer names are file names under the sounds folder, never paths out of it.
bool SafeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

float ChunkSeconds(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * std::max(bytes, 1));
}

}  // namespace

Audio::Audio(Engine& e, AudioConfig c) : engine(e), config(std::move(c)) {
    if (config.soundsDir.empty()) config.soundsDir = engine.resources().Root() / "Sounds";
    StartOpening();
    engine.services().Add<Audio>(this);
}

Audio::~Audio() {
    engine.services().Remove<Audio>(this);
    WaitOpen();
    voices.clear();
    if (open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (open && endWithProcess) {
        // Halting took the mixer's lock, so no clip is being mixed now. Holding every
        // open device's lock parks its thread before its next buffer: until the process
        // ends nothing of the mixer or the backend runs. (SDL's locks nest, so freeing
        // the clips below still takes it.)
        for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) SDL_LockAudioDevice(id);
    }
    for (auto& [name, clip] : clips)
        if (clip && clip->chunk) Mix_FreeChunk(clip->chunk);
    clips.clear();
    for (auto& [name, clip] : streams)
        if (clip && clip->music) Mix_FreeMusic(clip->music);
    streams.clear();
    if (open && endWithProcess) {
        Log::Debug("sound: the device is left to the process's end");
        return;
    }
    if (open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The subsystem starts here, on the caller's thread (SDL counts its subsystems without
// locks); opening the device, which may wait ~0.1 s for a sound card that is not there,
// runs on the opener thread while the start-up goes on. Whatever needs the device waits
// for it in WaitOpen.
void Audio::StartOpening() {
    if (!config.enabled) {
        Log::Info("sound: switched off, running silent");
        return;
    }
    if (config.unheard && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* wanted = std::getenv("SDL_AUDIODRIVER");
    const bool dummyWanted = wanted && std::strcmp(wanted, "dummy") == 0;
    std::string error;
    subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem) {
        error = SDL_GetError();
        if (dummyWanted) {
            Log::Warn("sound: cannot open the audio device ({}); running silent", error);
            return;
        }
        // No driver at all: SDL's dummy driver keeps channels and timing working unheard.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!subsystem) {
            Log::Warn("sound: no audio device ({}) and no dummy driver ({}); running silent", error, SDL_GetError());
            return;
        }
    }
    const bool onDummy = dummyWanted || !error.empty();
    opener = std::thread([this, onDummy, error] {
        OpenDevice(onDummy, error);
        // SDL keeps its error text in per-thread storage that it frees only for its own
        // threads: a failed open on this one would leave it behind.
        SDL_TLSCleanup();
    });
}

// On the opener thread: touches only SDL's sound and this room's device fields, and
// leaves its log lines to WaitOpen.
void Audio::OpenDevice(bool onDummy, std::string error) {
    const bool fellBack = !error.empty();
    std::string openError;
    if (OpenMixer(onDummy ? DummyChunk : DeviceChunk, openError)) {
        driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
        if (fellBack)
            openNotes.push_back(
                {2, "sound: no audio device (" + error + "); playing into the dummy driver, nothing will be heard"});
    } else if (onDummy && !fellBack) {
        openNotes.push_back({2, "sound: cannot open the audio device (" + openError + "); running silent"});
        return;
    } else {
        if (!fellBack) error = openError;
        // No sound card: SDL's dummy driver keeps channels and timing working unheard.
        // The driver changes under the subsystem, so its count stays the caller's.
        std::string retryError;
        SDL_AudioQuit();
        bool reopened = SDL_AudioInit("dummy") == 0;
        if (!reopened)
            retryError = SDL_GetError();
        else
            reopened = OpenMixer(DummyChunk, retryError);
        if (!reopened) {
            openNotes.push_back(
                {2, "sound: no audio device (" + error + ") and no dummy driver (" + retryError + "); running silent"});
            return;
        }
        driver = "dummy";
        openNotes.push_back(
            {2, "sound: no audio device (" + error + "); playing into the dummy driver, nothing will be heard"});
    }
    open = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        openNotes.push_back({2, std::string("sound: Ogg Vorbis is not available: ") + Mix_GetError()});
    channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(FirstChannels)), 0);
    openNotes.push_back({1, "sound: audio open on driver '" + driver + "'"});
    for (const auto& name : config.preload)
        if (!clips.count(name)) ReadClip(name, openNotes);
}

void Audio::WaitOpen() const {
    if (!opener.joinable()) return;
    opener.join();
    for (const auto& [level, text] : openNotes) Log::Write(level, text);
    openNotes.clear();
}

const AudioClip* Audio::Clip(const std::string& name) {
    WaitOpen();  // the opener may be reading clips into the list
    auto it = clips.find(name);
    if (it != clips.end()) return it->second.get();
    std::vector<Note> notes;
    const AudioClip* result = ReadClip(name, notes);
    for (const auto& [level, text] : notes) Log::Write(level, text);
    return result;
}

// Reads the clip into the list (null when missing or unreadable, remembered so) and
// leaves its warnings in notes. Runs on the opener thread too: no Log, no engine.
const AudioClip* Audio::ReadClip(const std::string& name, std::vector<Note>& notes) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    const std::filesystem::path file = ClipFile(name);
    AudioClip* result = nullptr;
    if (file.empty()) {
        notes.push_back({2, "sound: no clip named '" + name + "' under " + config.soundsDir.string()});
    } else if (!open) {
        result = clip.get();  // silent: the clip exists, it just plays nowhere
    } else if ((clip->chunk = Mix_LoadWAV(file.c_str())) == nullptr) {
        notes.push_back({2, "sound: cannot read " + file.string() + ": " + Mix_GetError()});
    } else {
        clip->length = ChunkSeconds(clip->chunk);
        result = clip.get();
    }
    if (!result) clip.reset();
    clips[name] = std::move(clip);
    return result;
}

std::filesystem::path Audio::ClipFile(const std::string& name) const {
    std::error_code ec;
    if (SafeName(name))
        for (const char* ext : {".ogg", ".wav"})
            if (auto f = config.soundsDir / (name + ext); std::filesystem::is_regular_file(f, ec)) return f;
    return {};
}

const AudioClip* Audio::Stream(const std::string& name) {
    WaitOpen();
    auto it = streams.find(name);
    if (it != streams.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    const std::filesystem::path file = ClipFile(name);
    if (file.empty()) {
        Log::Warn("sound: no clip named '{}' under {}", name, config.soundsDir.string());
        clip.reset();
    } else if (open && (clip->music = Mix_LoadMUS(file.c_str())) == nullptr) {
        Log::Warn("sound: cannot read {}: {}", file.string(), Mix_GetError());
        clip.reset();
    } else if (clip->music) {
        clip->length = static_cast<float>(std::max(0.0, Mix_MusicDuration(clip->music)));
    }
    return (streams[name] = std::move(clip)).get();
}

AudioMixer* Audio::Mixer(const std::string& name) {
    auto it = mixers.find(name);
    if (it != mixers.end()) return it->second.get();
    auto file = config.soundsDir / (name + ".json");
    std::unique_ptr<AudioMixer> mixer;
    std::error_code ec;
    if (!SafeName(name) || !std::filesystem::is_regular_file(file, ec)) {
        Log::Warn("sound: no mixer named '{}' under {}", name, config.soundsDir.string());
    } else {
        mixer = std::make_unique<AudioMixer>(name);
        Resources::ReadJsonFile(file, [&](AssetReader& r) { mixer->Read(r); });
    }
    return (mixers[name] = std::move(mixer)).get();
}

int Audio::FreeChannel() {
    // Mix_PlayChannel(-1) takes the first idle channel; grow the pool when all are busy.
    int count = Mix_AllocateChannels(-1);
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;
    if (count >= MaxChannels) return -1;
    count = Mix_AllocateChannels(std::min(count * 2, MaxChannels));
    channelOwner.resize(static_cast<size_t>(count), 0);
    return Mix_Playing(count - 1) ? -1 : count - 1;
}

uint64_t Audio::Play(AudioSource& source, const AudioClip& clip, bool loop, float volumeScale) {
    WaitOpen();
    Voice v{nextVoice++, -1, &source, &clip, volumeScale, engine.time().unscaledTime + clip.length, loop};
    if (open && clip.music) {
        if (!StartStream(v, clip, loop)) return 0;
    } else if (open && clip.chunk) {
        MakeRoomFor(clip);
        int channel = FreeChannel();
        if (channel < 0 || (channel = Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0)) < 0) {
            Log::Debug("sound: no free channel for '{}'", clip.name);
            return 0;
        }
        v.channel = channel;
        channelOwner[static_cast<size_t>(channel)] = v.id;
        if (engine.AppPaused()) Mix_Pause(channel);
        ApplyVolume(v);
    }
    voices.push_back(v);
    return v.id;
}

// The stream has one voice: the one before, whoever played it, ends here.
bool Audio::StartStream(Voice& v, const AudioClip& clip, bool loop) {
    std::erase_if(voices, [](const Voice& old) { return old.channel == StreamChannel; });
    streamOwner = 0;
    Mix_VolumeMusic(0);  // no first buffer at full level before the source's volume applies
    if (Mix_PlayMusic(clip.music, loop ? -1 : 1) != 0) {
        Log::Warn("sound: cannot stream '{}': {}", clip.name, Mix_GetError());
        return false;
    }
    v.channel = StreamChannel;
    streamOwner = v.id;
    if (engine.AppPaused()) Mix_PauseMusic();
    ApplyVolume(v);
    return true;
}

// A clip at its voice limit lets its oldest voice go (voices are kept in start order).
void Audio::MakeRoomFor(const AudioClip& clip) {
    if (config.voicesPerClip <= 0) return;
    int playing = 0;
    for (const auto& v : voices)
        if (v.clip == &clip && Alive(v)) ++playing;
    for (auto it = voices.begin(); playing >= config.voicesPerClip && it != voices.end();) {
        if (it->clip == &clip && Alive(*it)) {
            Halt(*it);
            it = voices.erase(it);
            --playing;
        } else {
            ++it;
        }
    }
}

int Audio::VoicesOf(const std::string& clipName) const {
    int n = 0;
    for (const auto& v : voices)
        if (v.clip && v.clip->name == clipName && Alive(v)) ++n;
    return n;
}

void Audio::Halt(const Voice& v) {
    if (!Alive(v)) return;
    if (v.channel == StreamChannel) {
        Mix_HaltMusic();
        streamOwner = 0;
    } else if (v.channel >= 0) {
        Mix_HaltChannel(v.channel);
    }
}

void Audio::Hold(const Voice& v, bool held) {
    if (!open || !Alive(v)) return;
    if (v.channel == StreamChannel) held ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (v.channel >= 0) held ? Mix_Pause(v.channel) : Mix_Resume(v.channel);
}

void Audio::PauseAll(const AudioSource& source, bool paused) {
    for (auto& v : voices)
        if (v.source == &source && v.held != paused) {
            v.held = paused;
            // While the app is paused everything is held anyway; its resume lets go.
            if (!engine.AppPaused()) Hold(v, paused);
        }
}

void Audio::Stop(uint64_t id) {
    auto it = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices.end()) return;
    Halt(*it);
    voices.erase(it);
}

void Audio::StopAll(const AudioSource& source) {
    for (auto& v : voices)
        if (v.source == &source) Halt(v);
    std::erase_if(voices, [&](const Voice& v) { return v.source == &source; });
}

bool Audio::Alive(const Voice& v) const {
    if (v.channel == StreamChannel) return streamOwner == v.id && Mix_PlayingMusic();
    if (v.channel < 0) return v.loop || engine.time().unscaledTime < v.endsAt;
    return channelOwner[static_cast<size_t>(v.channel)] == v.id && Mix_Playing(v.channel);
}

bool Audio::IsPlaying(uint64_t id) const {
    for (auto& v : voices)
        if (v.id == id) return Alive(v);
    return false;
}

int Audio::ChannelOf(uint64_t id) const {
    for (auto& v : voices)
        if (v.id == id && Alive(v)) return v.channel;
    return -1;
}

void Audio::ApplyVolume(const Voice& v) const {
    if (v.channel == -1) return;
    const float gain = std::clamp(v.source->EffectiveVolume() * v.scale, 0.0f, 1.0f);
    const int level = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    if (v.channel == StreamChannel) Mix_VolumeMusic(level);
    else Mix_Volume(v.channel, level);
}

void Audio::Update(Engine&, float) {
    std::erase_if(voices, [&](const Voice& v) { return !Alive(v); });
    for (auto& v : voices) ApplyVolume(v);
}

void Audio::AppPause(Engine&, bool paused) {
    WaitOpen();
    if (!open) return;
    if (paused) {
        // SDL_mixer marks a paused channel with the tick count, so a pause in SDL's first
        // millisecond (tick 0) would read as no pause at all.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
        Mix_Pause(-1);
        Mix_PauseMusic();
        return;
    }
    Mix_Resume(-1);
    Mix_ResumeMusic();
    for (const auto& v : voices)
        if (v.held) Hold(v, true);  // held by their sources before the app paused
}

void Audio::Quit(Engine&) {
    WaitOpen();
    if (open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    streamOwner = 0;
    voices.clear();
}

}  // namespace sf
