#pragma once
// Daily quota of speed-ups.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct SpeedUp : SaveData {
    static constexpr int SpeedUpCount = 5;  // the daily allowance; not stored

    int SpeedUpCurrCount = 5;  // speed-ups left today
    int DateTime = 0;          // day of the month of the last reset, 0 never
    // What was left of a running speed-up when the hangar closed or the game quit: it
    // runs on at the next hangar start (the income it doubles is the hangar's only).
    float SecondsLeft = 0;
    static constexpr float MaxSecondsLeft = 24 * 3600;  // a longer one is damage

    template <class V>
    void Visit(V&& v) {
        v("SpeedUpCurrCount", SpeedUpCurrCount);
        v("DateTime", DateTime);
        v("SecondsLeft", SecondsLeft);
    }
};

}  // namespace skyfang
