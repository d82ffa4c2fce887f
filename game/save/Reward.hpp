#pragma once
// Daily quota of the reward offer.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct Reward : SaveData {
    int CountReward = 0;  // offers left today
    int DateTime = 0;     // local date of the last refill as yyyymmdd (DailyQuota), 0 never

    template <class V>
    void Visit(V&& v) {
        v("CountReward", CountReward);
        v("DateTime", DateTime);
    }
};

}  // namespace skyfang
