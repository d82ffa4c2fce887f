#pragma once
// Wheel of fortune quota.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct Spin : SaveData {
    int CountReward = 0;         // free spins left today
    int DateTime = 0;            // day of the month of the last reset, 0 never
    bool ShowAttention = false;  // the wheel button shows its attention mark
    // The sector a running spin was decided on (at its start, when its price or free
    // spin was taken), -1 when no spin runs. A quit mid-spin leaves it here and the
    // next hangar start pays it.
    int PendingSector = -1;

    template <class V>
    void Visit(V&& v) {
        v("CountReward", CountReward);
        v("DateTime", DateTime);
        v("ShowAttention", ShowAttention);
        v("PendingSector", PendingSector);
    }
};

}  // namespace skyfang
