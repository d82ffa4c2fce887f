#pragma once
// The premium currency.
namespace skyfang {

struct DiamondData {
    static constexpr int Increase = 2;  // growth of StartCount per counted merge; not stored

    float TotalDiamond = 100.0f;  // the balance
    int CountReward = 3;          // free diamond offers left in the diamond shop
    int StartCount = 24;          // diamonds paid by the merge reward window
    int MergeCount = 0;           // new-level merges counted toward that window
    int IndexRandomPanelDiamond = 0;  // kept in the file, unused

    template <class V>
    void Visit(V&& v) {
        v("TotalDiamond", TotalDiamond);
        v("CountReward", CountReward);
        v("StartCount", StartCount);
        v("MergeCount", MergeCount);
        v("IndexRandomPanelDiamond", IndexRandomPanelDiamond);
    }
};

}  // namespace skyfang
