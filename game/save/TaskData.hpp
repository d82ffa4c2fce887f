#pragma once
// Counters that daily tasks and achievements follow. Daily counters are reset by the
// daily task reset; achievement counters only grow or are set.
#include <string>
#include <vector>

namespace skyfang {

struct TaskData {
    int MergeAchievement = 0;
    int MergeDaily = 0;
    int PlayAchievement = 0;
    int PlayDaily = 0;
    int WatchAdsAchievement = 0;
    int WatchAdsDaily = 0;
    int CellsAchievement = 0;   // open hangar cells at the last cell layout
    int RankAchievement = 0;    // the current star total
    int SpeedUpAchievement = 0;
    int GetEggsAchievement = 0;
    int LastDate = 0;           // day of the month of the last daily reset, 0 never
    int CountDaily = 0;         // kept in the file, unused
    int CountAchievement = 0;   // kept in the file, unused
    // The tasks whose reward is paid, by their preference key (see TaskClaims): written
    // in the same file as the reward, so a claim and its payment commit together.
    std::vector<std::string> Claimed;
    bool ClaimsInSave = false;  // false: a save from before Claimed existed

    template <class V>
    void Visit(V&& v) {
        v("MergeAchievement", MergeAchievement);
        v("MergeDaily", MergeDaily);
        v("PlayAchievement", PlayAchievement);
        v("PlayDaily", PlayDaily);
        v("WatchAdsAchievement", WatchAdsAchievement);
        v("WatchAdsDaily", WatchAdsDaily);
        v("CellsAchievement", CellsAchievement);
        v("RankAchievement", RankAchievement);
        v("SpeedUpAchievement", SpeedUpAchievement);
        v("GetEggsAchievement", GetEggsAchievement);
        v("LastDate", LastDate);
        v("CountDaily", CountDaily);
        v("CountAchievement", CountAchievement);
        v("Claimed", Claimed);
        v("ClaimsInSave", ClaimsInSave);
    }
};

}  // namespace skyfang
