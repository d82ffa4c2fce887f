#pragma once
// A mixer asset: named groups in a tree (each group's path is "Master/Music" etc.)
// and float parameters in decibels exposed by name, each driving one group's level.
// Read from assets/Sounds/<name>.json:
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, ...],
//    "exposed": [{"name": "Music", "group": "Music", "value": 0}, ...]}
// Groups keep the asset's order; pointers to them stay valid for the mixer's life.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

class AssetReader;
class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return groupName; }
    const std::string& Path() const { return path; }    // "Master/SFX"
    AudioMixer& audioMixer() const { return *mixer; }
    const AudioMixerGroup* Parent() const { return parent; }
    float VolumeDb() const { return volumeDb; }

private:
    friend class AudioMixer;
    std::string groupName, path;
    AudioMixer* mixer = nullptr;
    const AudioMixerGroup* parent = nullptr;
    float volumeDb = 0;
};

class AudioMixer {
public:
    // Levels at or below this are silence.
    static constexpr float SilentDb = -80.0f;
    static float DbToGain(float db);

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Throws AssetError for a malformed asset (unknown parent, duplicate name, ...).
    void Read(AssetReader& r);
    const std::string& name() const { return mixerName; }

    // Every group whose path contains subPath, in the asset's order:
    // FindMatchingGroups("Master") gives master, music, sound effects.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Exposed parameters. False (and nothing changed) for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float valueDb);
    bool GetFloat(std::string_view name, float& valueDb) const;
    std::vector<std::string> ExposedParameters() const;

    // Linear gain of a group: the product of its own level and its ancestors'.
    float Gain(const AudioMixerGroup* group) const;

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    std::string mixerName;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<Exposed> exposed;
};

}  // namespace sf
