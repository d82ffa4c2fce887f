#pragma once
// Rate-us prompt state.
namespace skyfang {

struct RateUsData {
    int PlayCount = 0;           // presses of the hangar's play button
    bool RaitingIsDone = false;  // the player has sent a rating (the key is spelled so)

    template <class V>
    void Visit(V&& v) {
        v("PlayCount", PlayCount);
        v("RaitingIsDone", RaitingIsDone);
    }
};

}  // namespace skyfang
