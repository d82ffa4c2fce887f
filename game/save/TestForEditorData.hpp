#pragma once
// The developer switches, stored apart from the save in plain JSON.
namespace skyfang {

struct TestForEditorData {
    bool UnlockRoulette = false;     // the wheel button before its rank
    bool UnlockAllMaps = false;      // stored only
    bool UnlockAllBoosters = false;  // every arena booster available
    bool HideMergeUI = false;        // forced off at every start
    bool HideGameplayUI = false;     // forced off at every start
    bool RemoveInterstitial = false; // stored only
    bool UnlockAllDragons = false;   // the book shows every dragon

    template <class V>
    void Visit(V&& v) {
        v("UnlockRoulette", UnlockRoulette);
        v("UnlockAllMaps", UnlockAllMaps);
        v("UnlockAllBoosters", UnlockAllBoosters);
        v("HideMergeUI", HideMergeUI);
        v("HideGameplayUI", HideGameplayUI);
        v("RemoveInterstitial", RemoveInterstitial);
        v("UnlockAllDragons", UnlockAllDragons);
    }
};

}  // namespace skyfang
