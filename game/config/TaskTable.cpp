/*
 * Reads achievement and daily tasks, turning the written group and reward names into enum values
 * by their position in two arrays. The group array also serves the way back, from value to name.
 */
#include "game/config/TaskTable.hpp"

#include <array>
#include <string_view>

namespace skyfang {
namespace {

// Order is the mapping: "Merge" at index 2 becomes TaskGroup::Merge, so a change to the enum needs
// the same change here.
constexpr std::array<std::string_view, 8> GroupNames{"None", "Ads", "Merge", "Play", "Rank", "GetEggs", "UseSpeedUp", "Cells"};
constexpr std::array<std::string_view, 2> RewardNames{"Diamond", "Coins"};

template <class E, size_t N>
E ReadEnum(sf::AssetReader& r, const char* field, const std::array<std::string_view, N>& names) {
    std::string text;
    r.Read(field, text);
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    // Names match exactly, case included. No return follows, so this relies on Fail not coming
    // back.
    r.Fail(field, "unknown name '" + text + "'");
}

}  // namespace

const char* TaskGroupName(TaskGroup g) {
    const auto i = static_cast<size_t>(g);
    // Each view covers a whole string literal, so data() ends in a null character and works as a C
    // string.
    return i < GroupNames.size() ? GroupNames[i].data() : "?";
}

void Task::Read(sf::AssetReader& r) {
    // The type needs its namespace here because the member of the same name hides it.
    TaskGroup = ReadEnum<skyfang::TaskGroup>(r, "TaskGroup", GroupNames);
    r.Read("Name", Name);
    r.Read("TotalCount", TotalCount);
    r.Read("Description", Description);
    RewardType = ReadEnum<skyfang::RewardType>(r, "RewardType", RewardNames);
    r.Read("Reward", Reward);
    r.Read("Multiplay", Multiplay);
    r.Read("TermKey", TermKey);
    if (TotalCount <= 0) r.Fail("TotalCount", "must be above 0");
}

void TaskTable::Read(sf::AssetReader& r) {
    r.Read("Achievement", Achievement);
    r.Read("Daily", Daily);
}

}  // namespace skyfang
