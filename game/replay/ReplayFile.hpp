#pragma once
// A replay: everything a match reads from outside itself, so that a later run can play
// it again frame for frame and end with the same match line. Recorded from the frame
// the map scene is built: the random source's state, the frame clock with its physics
// remainder, the input state, the save tree, the preferences and the developer
// switches as they were then, and the device facts the run was started with; then per
// frame its step time, the app pauses and the input events applied at its start; last,
// the match line the match printed.
//
// The file is binary and little-endian: "SFCREPLY", the format version (u32), the body
// and an FNV-1a 64 checksum of all that comes before it. Decode never trusts a length
// or a count beyond the bytes that are there.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

namespace skyfang {

struct ReplayFrame {
    float dt = 0;                   // what the loop passed to Engine::Step
    std::vector<bool> appPauses;    // SetAppPaused calls before the frame's input, in order
    std::vector<sf::InputEvent> events;
};

struct Replay {
    static constexpr uint32_t FormatVersion = 1;

    std::string gameVersion;
    std::string recordedAt;         // local date-time text of the match's start
    uint64_t seed = 0;              // the run's --seed, for the record
    std::string scene;              // the map's scene name
    int buildIndex = 0;
    int arenaLevel = 0;
    int width = 0, height = 0;      // the drawable size the match was laid out for
    bool headless = false;
    std::optional<int> deviceMemoryMb;
    std::optional<bool> network;
    std::string ads;                // manual | reward | fail
    bool autoplay = false;          // the built-in player played (its presses are in the events)
    sf::Random::State random{};
    sf::Engine::ClockState clock;
    sf::Input::State input;
    std::string save;               // the save tree as JSON
    std::string prefs;              // the preferences file's text
    std::string devSwitches;        // the developer switches as JSON
    std::vector<ReplayFrame> frames;
    std::string matchLine;          // "match: {...}" as the match printed it

    double Seconds() const;         // the frames' summed step time
};

struct ReplayDecodeResult {
    std::optional<Replay> replay;
    std::string error;              // why it could not be read, for the player
};

std::string EncodeReplay(const Replay& replay);
// Reads a replay of this format version; any other version, a damaged or truncated
// file or one of another game version is refused with a message saying which.
// gameVersion empty: any game version is accepted (the fuzz target, the save tool).
ReplayDecodeResult DecodeReplay(std::string_view bytes, std::string_view gameVersion);

}  // namespace skyfang
