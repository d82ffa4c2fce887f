/*
 * Keeps two records of paid tasks in step: the key list in the save's task data and one integer
 * per key in the preferences. Claims and resets change both sides at once, while the load-time
 * pass first trims the saved list and then settles differences row by row. The flag ClaimsInSave
 * decides which side is believed in that pass.
 */
#include "game/save/TaskClaims.hpp"

#include <algorithm>

#include "engine/core/Prefs.hpp"
#include "game/save/TaskData.hpp"

namespace skyfang::TaskClaims {
namespace {

constexpr int ClaimedValue = 1;

// substr clamps the length, so a string shorter than the prefix compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

bool IsTaskKey(std::string_view key) { return StartsWith(key, DailyPrefix) || StartsWith(key, AchievementPrefix); }

bool Claimed(const TaskData& data, std::string_view key) {
    return std::find(data.Claimed.begin(), data.Claimed.end(), key) != data.Claimed.end();
}

void Claim(TaskData& data, sf::Prefs& prefs, const std::string& key) {
    if (!Claimed(data, key) && data.Claimed.size() < MaxClaims) data.Claimed.push_back(key);
    // From here on the saved list is the authority; were the flag left false, the next Reconcile
    // would discard the list and rebuild it from the preferences.
    data.ClaimsInSave = true;
    prefs.SetInt(key, ClaimedValue);
}

void Reset(TaskData& data, sf::Prefs& prefs, const std::string& key) {
    std::erase(data.Claimed, key);
    prefs.DeleteKey(key);
}

std::vector<std::string> Reconcile(TaskData& data, sf::Prefs& prefs, const std::vector<std::string>& rowKeys) {
    std::vector<std::string> lines;
    // Only rows the table has, each once: a damaged or padded list is cut to those.
    std::vector<std::string> kept;
    // With rows A and B, a list of A, A, X keeps only A, and the line below reports 2 entries
    // dropped.
    for (const auto& key : data.Claimed)
        if (std::find(rowKeys.begin(), rowKeys.end(), key) != rowKeys.end() &&
            std::find(kept.begin(), kept.end(), key) == kept.end())
            kept.push_back(key);
    if (kept.size() != data.Claimed.size())
        lines.push_back("task claims: " + std::to_string(data.Claimed.size() - kept.size()) +
                        " entries that name no task row (or repeat one) dropped");
    data.Claimed = std::move(kept);
    // This branch must return before the comparison further down, which would take an older save's
    // missing claims for unpaid ones and delete them from the preferences.
    if (!data.ClaimsInSave) {
        // Written before claims were saved (or by such a build since): the preferences
        // are all there is.
        data.Claimed.clear();
        for (const auto& key : rowKeys)
            if (prefs.GetInt(key, 0) == ClaimedValue && !Claimed(data, key)) data.Claimed.push_back(key);
        data.ClaimsInSave = true;
        if (!data.Claimed.empty())
            lines.push_back("task claims: " + std::to_string(data.Claimed.size()) +
                            " taken from the preferences into the save");
        return lines;
    }
    // If the save holds A and the preferences hold B, A is written to the preferences and B is
    // deleted there. The saved list itself no longer changes.
    for (const auto& key : rowKeys) {
        const bool inSave = Claimed(data, key);
        const bool inPrefs = prefs.GetInt(key, 0) == ClaimedValue;
        if (inSave && !inPrefs) {
            prefs.SetInt(key, ClaimedValue);
            lines.push_back("task claims: '" + key + "' was paid; the preferences now say so");
        } else if (!inSave && inPrefs) {
            prefs.DeleteKey(key);
            lines.push_back("task claims: '" + key + "' was never paid (the save did not keep it); open again");
        }
    }
    return lines;
}

}  // namespace skyfang::TaskClaims
