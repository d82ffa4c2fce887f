/*
 * Turns a mixer asset into a tree of groups and works out how loud each one sounds. Read builds
 * the tree and ties each exposed name to one group; SetFloat then writes decibels into that group,
 * and Gain reads them on its walk up through the parents. The level is kept in the group alone, so
 * a change made by name shows in the next Gain call for that group and those below it.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetReader.hpp"

namespace sf {

float AudioMixer::DbToGain(float db) {
    // At exactly -80 dB the result is 0, not the 0.0001 the formula would give.
    if (!(db > SilentDb)) return 0.0f;  // also NaN
    // Capped at 20 dB, a gain of 10; 0 dB gives 1 and -20 dB gives 0.1.
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

AudioMixer::AudioMixer(std::string name) : mixerName(std::move(name)) {}

void AudioMixer::Read(AssetReader& r) {
    // Frees the groups of an earlier read, so the asset must be read before group pointers are
    // handed out.
    groups.clear();
    exposed.clear();
    AssetReader list = r.Child("groups");
    if (!list.IsArray() || list.Size() == 0) list.Fail("", "expected a non-empty list of groups");
    for (size_t i = 0; i < list.Size(); ++i) {
        AssetReader g = list.At(i);
        auto group = std::make_unique<AudioMixerGroup>();
        g.Read("name", group->groupName);
        if (group->groupName.empty()) g.Fail("name", "a group needs a name");
        if (FindGroup(group->groupName)) g.Fail("name", "a second group named '" + group->groupName + "'");
        std::string parent;
        g.Optional("parent", parent);
        group->mixer = this;
        group->path = group->groupName;
        if (!parent.empty()) {
            // The new group joins the list only at the end of this pass, so a parent must stand
            // earlier in the asset and no group can be its own. That rules out cycles, which would
            // keep Gain's walk from ending.
            group->parent = FindGroup(parent);
            if (!group->parent) g.Fail("parent", "no earlier group named '" + parent + "'");
            group->path = group->parent->path + "/" + group->groupName;
        }
        groups.push_back(std::move(group));
    }
    if (!r.Has("exposed")) return;
    AssetReader params = r.Child("exposed");
    if (!params.IsArray()) params.Fail("", "expected a list");
    for (size_t i = 0; i < params.Size(); ++i) {
        AssetReader p = params.At(i);
        std::string name, groupName;
        float value = 0;
        p.Read("name", name);
        p.Read("group", groupName);
        p.Optional("value", value);
        AudioMixerGroup* group = FindGroup(groupName);
        if (!group) p.Fail("group", "no group named '" + groupName + "'");
        float dummy;
        if (GetFloat(name, dummy)) p.Fail("name", "a second parameter named '" + name + "'");
        // Two names may drive the same group; the later entry's value then stands.
        group->volumeDb = value;
        exposed.push_back({name, group});
    }
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    // A plain substring test, not a match of whole path parts: "Mus" finds "Master/Music", and an
    // empty subPath finds every group.
    for (auto& g : groups)
        if (g->path.find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups)
        if (g->groupName == name) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float valueDb) {
    for (auto& e : exposed)
        if (e.name == name) {
            e.group->volumeDb = std::isnan(valueDb) ? SilentDb : valueDb;
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& valueDb) const {
    for (auto& e : exposed)
        if (e.name == name) {
            valueDb = e.group->volumeDb;
            return true;
        }
    return false;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> out;
    for (auto& e : exposed) out.push_back(e.name);
    return out;
}

float AudioMixer::Gain(const AudioMixerGroup* group) const {
    float gain = 1.0f;
    // Levels multiply as linear factors: a group at -20 dB under a parent at -20 dB gives 0.1 x
    // 0.1 = 0.01. One silent ancestor makes the result 0, and a null group gives 1.
    for (const AudioMixerGroup* g = group; g; g = g->parent) gain *= DbToGain(g->volumeDb);
    return gain;
}

}  // namespace sf
