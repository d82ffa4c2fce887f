#pragma once
// One simulated run on the game's own code: a fresh engine with the app's rooms and
// scenes in a temporary data folder, stepped at 60 frames a second with a fixed step.
// The same match setup (seed included) gives the same result on any worker.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/autoplay/ArenaAutoplay.hpp"

namespace skyfangsim {

struct MatchSetup {
    std::string map;             // "beach", "farm", "japan"
    int arenaLevel = 0;          // Coins.Level of the save: the arena-win count
    skyfang::PlayerModel model = skyfang::PlayerModel::Strong;
    uint64_t seed = 1;
    std::filesystem::path replayTo;  // set: the match's replay is copied here
};

struct MatchResult {
    bool ok = false;             // false: the match never ended (error says why)
    std::string error;
    bool win = false;
    std::string ended;           // "time", "top_level", "player_eaten", "last_bot"
    int score = 0;
    int level = 0;               // level index reached (0 = first)
    int botsLeft = 0;
    int botsEaten = 0;           // by the player
    int bestBotScore = 0;
    int coins = 0;               // paid by the result panel (no tripling)
    int stars = 0;               // added by the rank stars
    double seconds = 0;          // match time the clock ran
    int hunts = 0;               // bots that went for the player
    int huntKills = 0;           // hunts running when the player was eaten
};

MatchResult RunMatch(const MatchSetup& match);

// Screenshots of one match at these seconds of match time (the clock's), as
// <out>/<map>_<model>_<seconds>s.png; returns the files written, why on a failure.
// With bothMarksFrom at 0 or more, also the first frame from that second on where a
// bigger and a smaller dragon both fly on screen within NearMarks units of the player (a danger
// and a prey mark in one picture), as <out>/<map>_<model>_both_<seconds>s.png.
constexpr float NearMarks = 16;
std::vector<std::string> ShootMatch(const MatchSetup& match, const std::vector<double>& atSeconds,
                                    const std::filesystem::path& out, std::string& why,
                                    double bothMarksFrom = -1);

// The autoplay's hangar play from a fresh save, matches included as the loop plays
// them, for minutes of game time.
struct HangarSample {
    double t = 0;                // game seconds since the start
    int dragonLevel = 1;         // highest dragon level reached (shown level: index + 1)
    double coins = 0;
    int purchases = 0;
    int merges = 0;
    int matches = 0;
};
struct HangarResult {
    bool ok = false;
    std::string error;
    std::vector<double> secondsToLevel;  // [k] = game seconds to reach dragon level k + 1
    std::vector<HangarSample> samples;   // every sampleSeconds
};

HangarResult RunHangar(uint64_t seed, double minutes, double sampleSeconds, int stopAtLevel);

nlohmann::json ToJson(const MatchResult& r);
MatchResult MatchFromJson(const nlohmann::json& j);
nlohmann::json ToJson(const HangarResult& r);
HangarResult HangarFromJson(const nlohmann::json& j);

}  // namespace skyfangsim
