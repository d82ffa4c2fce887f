#pragma once
// The one list of the game's analytics events: every event name, parameter key and
// value type, and whether an immediate send follows. Every sender goes through the
// typed calls below, which take their names from this list, so a key cannot be spelt
// two ways. The calls do nothing when the engine has no analytics room (bare tests).
#include <string>
#include <vector>

namespace sf { class Engine; }

namespace skyfang::AnalyticsEvents {

enum class ValueType { Int, String };

struct Param {
    std::string key;
    ValueType type;
};

struct EventEntry {
    std::string name;
    std::vector<Param> params;
    bool sendNow = false;
};

// The catalogue, in the order a new player first meets the events. The "tutorial"
// key is built per step ("step{0}_{1}") and "achivements" carries one of its two keys.
const std::vector<EventEntry>& Catalogue();
// The catalogue entry of name, or null.
const EventEntry* Find(const std::string& name);

// "beach", "farm" or "japan" for the arena build indices, else "" (survival too).
std::string MapName(int buildIndex);
// The catalogue numbers the maps 1 ("beach"), 2 ("farm") and 3 ("japan"), whatever
// their build indices here, and the survival scene next after them, 4 (a scene the
// catalogue names with the empty text). Other scenes report their build index.
inline constexpr int SurvivalLevelNumber = 4;
int LevelNumber(int buildIndex);

// The five parameters "level_start" and "level_finish" share.
struct Level {
    int number = 0;  // build index of the arena scene (reported as LevelNumber)
    int count = 0;   // LevelCount of the save
};

void Technical(sf::Engine& engine, int firstStart);
void Tutorial(sf::Engine& engine, int stepNumber, const std::string& stepName, const std::string& outcome);
void LevelStart(sf::Engine& engine, const Level& level);
// time: whole seconds; result "win" or "lose".
void LevelFinish(sf::Engine& engine, const Level& level, int time, const std::string& result);
void RankUp(sf::Engine& engine, int level);
void SkinUnlock(sf::Engine& engine, int totalIndexSkin);
// daily: the "daily" key, else "achievement".
void Achievements(sf::Engine& engine, bool daily, int count);
void WheelUnlock(sf::Engine& engine);
void WheelUnlockDiamonds(sf::Engine& engine);
void WheelUnlockReward(sf::Engine& engine);
// placement without its "reward_" prefix ("diamond_shop", "diamond_merge", "spin").
void VideoAdsWatch(sf::Engine& engine, const std::string& placement, bool connected);
// "rate_result" is the number of stars chosen: 5 for five, 0 when the prompt closed with none.
void RateUs(sf::Engine& engine, int rateResult);

}  // namespace skyfang::AnalyticsEvents
