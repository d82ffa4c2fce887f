#pragma once
// Interstitial pacing.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct InterstitialData : SaveData {
    bool Initialization = false;  // the first interstitial window has been shown

    template <class V>
    void Visit(V&& v) { v("Initialization", Initialization); }
};

}  // namespace skyfang
