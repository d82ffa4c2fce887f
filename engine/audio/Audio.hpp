#pragma once
// The sound room, on SDL2_mixer. It opens the audio device (falling back to SDL's
// dummy driver, and to silence when even that fails, saying so once in the log),
// loads clips by name from <assets>/Sounds/<name>.ogg or .wav, hands out mixers by
// name from <assets>/Sounds/<name>.json, and plays AudioSources on mixer channels.
// Each frame (Update) every playing voice gets the volume of its source times the
// gain of its source's output group, so a mixer parameter change is heard within one
// frame. App pause pauses every channel; quit halts them.
// Long music is streamed: a source with `stream` set plays its clip through SDL_mixer's
// one music stream, decoded while it plays (nothing is read up front but the file's
// header, and the file's LOOPSTART/LOOPLENGTH tags give the loop); a new stream takes
// over from the one before. No clip plays more than AudioConfig::voicesPerClip times at
// once: the oldest of its voices makes room for a new one.
//
// Register with engine.AddSubsystem(&audio); the constructor adds it to the
// engine's services (engine.Get<Audio>()). Sources must not outlive it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Subsystem.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sf {

class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Engine;

struct AudioClip {
    std::string name;
    Mix_Chunk* chunk = nullptr;  // null when running silent or streamed
    Mix_Music* music = nullptr;  // a streamed clip (Audio::Stream); null when running silent
    float length = 0;            // seconds; a streamed clip's whole file
};

struct AudioConfig {
    std::filesystem::path soundsDir;  // empty: <resources root>/Sounds
    bool enabled = true;              // false: never open a device (runs silent)
    // Nobody listens (a headless run): SDL's dummy driver unless SDL_AUDIODRIVER names
    // another, so no sound card is searched for (an absent one costs ~0.1 s to give up on).
    bool unheard = false;
    // Clips read on the device's opener thread once it is open, so the first frame that
    // plays them (the music) does not wait for their decoding.
    std::vector<std::string> preload;
    // At most this many voices of one clip at once (a fast eating spree stays a spree).
    int voicesPerClip = 4;
};

class Audio : public Subsystem {
public:
    static constexpr int StreamChannel = -2;  // ChannelOf a voice on the music stream
    explicit Audio(Engine& engine, AudioConfig config = {});
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // True when sound reaches a device (the dummy driver counts). Both wait for the
    // device to be open (it opens on a thread of its own while the start-up goes on).
    bool DeviceOpen() const {
        WaitOpen();
        return open;
    }
    const std::string& DriverName() const {
        WaitOpen();
        return driver;
    }

    // The clip of that name, loaded once; null (logged once per name) when missing or unreadable.
    const AudioClip* Clip(const std::string& name);
    // The clip of that name opened for streaming (its header only), once; null like Clip.
    const AudioClip* Stream(const std::string& name);
    // The mixer of that name, read once; null (logged once) when there is no such
    // asset. A malformed asset throws AssetError.
    AudioMixer* Mixer(const std::string& name);

    // Used by AudioSource. Play returns the voice id (0 when nothing plays).
    uint64_t Play(AudioSource& source, const AudioClip& clip, bool loop, float volumeScale);
    void Stop(uint64_t voice);
    void StopAll(const AudioSource& source);
    // Holds or lets go on every voice of the source; a held voice stays held through an
    // app pause and resume.
    void PauseAll(const AudioSource& source, bool paused);
    bool IsPlaying(uint64_t voice) const;
    int ChannelOf(uint64_t voice) const;  // mixer channel, -1 when not playing
    size_t VoiceCount() const { return voices.size(); }
    // Voices of that clip still playing.
    int VoicesOf(const std::string& clipName) const;

    // The process ends right after this room is destroyed (the app's last act): the
    // destructor then silences every voice and parks the device, and leaves closing it
    // to the operating system. Closing waits for the device's last buffer and, with
    // ALSA, for SDL's device-watch thread (up to 0.1 s). Never for a room that a later
    // one in the same process follows (tests): that one could not open the device.
    void EndWithProcess() { endWithProcess = true; }

    void Update(Engine&, float) override;
    void AppPause(Engine&, bool paused) override;
    void Quit(Engine&) override;

private:
    struct Voice {
        uint64_t id;
        int channel;            // -1 when silent, StreamChannel when streamed
        AudioSource* source;
        const AudioClip* clip;
        float scale;
        double endsAt;          // silent one-shots end by the clock
        bool loop;
        bool held = false;      // paused by its source
    };
    void StartOpening();
    void OpenDevice(bool onDummy, std::string error);
    void WaitOpen() const;
    struct Note {
        int level;  // Log::Write's: 1 info, 2 warning
        std::string text;
    };
    const AudioClip* ReadClip(const std::string& name, std::vector<Note>& notes);
    std::filesystem::path ClipFile(const std::string& name) const;
    void MakeRoomFor(const AudioClip& clip);
    bool StartStream(Voice& v, const AudioClip& clip, bool loop);
    void Halt(const Voice& v);
    void Hold(const Voice& v, bool held);
    void ApplyVolume(const Voice& v) const;
    bool Alive(const Voice& v) const;
    int FreeChannel();

    Engine& engine;
    AudioConfig config;
    bool subsystem = false;  // SDL's sound subsystem started by this room
    bool open = false;
    bool endWithProcess = false;
    std::string driver;
    // The device opens on this thread; its log lines wait for WaitOpen (main thread).
    mutable std::thread opener;
    mutable std::vector<Note> openNotes;
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
    std::map<std::string, std::unique_ptr<AudioClip>> streams;
    std::map<std::string, std::unique_ptr<AudioMixer>> mixers;
    std::vector<Voice> voices;
    std::vector<uint64_t> channelOwner;  // voice id per channel
    uint64_t streamOwner = 0;            // voice id on the music stream
    uint64_t nextVoice = 1;
};

}  // namespace sf
