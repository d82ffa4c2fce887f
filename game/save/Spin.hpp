#pragma once
// Wheel of fortune quota.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct Spin : SaveData {
    int CountReward = 0;         // free spins left today
    int DateTime = 0;            // day of the month of the last reset, 0 never
    bool ShowAttention = false;  // the wheel button shows its attention mark

    template <class V>
    void Visit(V&& v) {
        v("CountReward", CountReward);
        v("DateTime", DateTime);
        v("ShowAttention", ShowAttention);
    }
};

}  // namespace skyfang
