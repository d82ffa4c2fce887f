#pragma once
// The premium currency.
namespace sftest { struct BalanceSetter; }

namespace skyfang {

class Wallet;

struct DiamondData {
    static constexpr int Increase = 2;  // growth of StartCount per counted merge; not stored

    int CountReward = 3;          // free diamond offers left in the diamond shop
    int StartCount = 24;          // diamonds paid by the merge reward window
    int MergeCount = 0;           // new-level merges counted toward that window
    int IndexRandomPanelDiamond = 0;  // kept in the file, unused

    // The balance; it changes only through the Wallet.
    float TotalDiamond() const { return totalDiamond; }

    template <class V>
    void Visit(V&& v) {
        v("TotalDiamond", totalDiamond);
        v("CountReward", CountReward);
        v("StartCount", StartCount);
        v("MergeCount", MergeCount);
        v("IndexRandomPanelDiamond", IndexRandomPanelDiamond);
    }

private:
    friend class Wallet;
    friend struct ::sftest::BalanceSetter;  // tests set a balance up directly
    float totalDiamond = 100.0f;
};

}  // namespace skyfang
