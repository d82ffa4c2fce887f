#pragma once
// Rank stars. Features unlock by comparing CurrentLevel with a required rank level.
namespace skyfang {

struct Star {
    int CurrentStar = 0;     // stars collected in total
    int CurrentLevel = 0;    // current rank level
    bool SpinIsShow = false; // the wheel-unlock popup has been shown

    template <class V>
    void Visit(V&& v) {
        v("CurrentStar", CurrentStar);
        v("CurrentLevel", CurrentLevel);
        v("SpinIsShow", SpinIsShow);
    }
};

}  // namespace skyfang
