#pragma once
// Daily quota of speed-ups.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct SpeedUp : SaveData {
    static constexpr int SpeedUpCount = 5;  // the daily allowance; not stored

    int SpeedUpCurrCount = 5;  // speed-ups left today
    int DateTime = 0;          // day of the month of the last reset, 0 never

    template <class V>
    void Visit(V&& v) {
        v("SpeedUpCurrCount", SpeedUpCurrCount);
        v("DateTime", DateTime);
    }
};

}  // namespace skyfang
