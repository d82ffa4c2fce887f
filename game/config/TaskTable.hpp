#pragma once
// "Static/TaskControl": achievement and daily task definitions. In the asset the two
// enumerations are written by name ("Merge", "Coins").
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

enum class TaskGroup { None = 0, Ads = 1, Merge = 2, Play = 3, Rank = 4, GetEggs = 5, UseSpeedUp = 6, Cells = 7 };
enum class RewardType { Diamond = 0, Coins = 1 };

const char* TaskGroupName(TaskGroup g);

struct Task {
    skyfang::TaskGroup TaskGroup = skyfang::TaskGroup::Rank;  // the counter it follows
    std::string Name;          // unused
    int TotalCount = 0;        // counter value that completes it
    std::string Description;   // unused
    skyfang::RewardType RewardType = skyfang::RewardType::Diamond;
    int Reward = 0;
    float Multiplay = 1.0f;    // reward factor of a daily task; 1 means none
    std::string TermKey;       // localisation term of the task text

    void Read(sf::AssetReader& r);
};

struct TaskTable {
    static constexpr const char* Resource = "Static/TaskControl";

    std::vector<Task> Achievement;
    std::vector<Task> Daily;

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
