#pragma once
// Which tasks have been paid. A claim is recorded in the save's TaskData.Claimed, in
// the same write as its reward, and mirrored into the preferences under the row's key
// (absent = open, 0 = waiting, 1 = claimed) where builds before it look. At load the
// save wins: a claim the preferences hold without the save (the save's write failed,
// or the game died between the two writes) is open again, so its reward can still be
// had; a claim only the save holds is put back into the preferences. A save written
// before claims were kept in it takes the preferences' claims once.
#include <string>
#include <string_view>
#include <vector>

namespace sf { class Prefs; }

namespace skyfang {

struct TaskData;

namespace TaskClaims {

constexpr const char* DailyPrefix = "Daily task description";
constexpr const char* AchievementPrefix = "Achievement description";
// The most claims a save keeps: far above the task table's rows.
constexpr size_t MaxClaims = 256;

// Whether a preference key names a task row.
bool IsTaskKey(std::string_view key);
bool Claimed(const TaskData& data, std::string_view key);
// Records the claim in the save and the preferences (call with the reward's payment).
void Claim(TaskData& data, sf::Prefs& prefs, const std::string& key);
// Opens the row again (the daily reset): gone from the save and the preferences.
void Reset(TaskData& data, sf::Prefs& prefs, const std::string& key);
// Brings the two into agreement at load, the save winning; returns what changed, one
// line each, for the log. rowKeys: every task row's key (the preferences are searched
// for these only).
std::vector<std::string> Reconcile(TaskData& data, sf::Prefs& prefs, const std::vector<std::string>& rowKeys);

}  // namespace TaskClaims
}  // namespace skyfang
