#pragma once
// The coin balance and the arena level.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct Coins : SaveData {
    int Level = 0;               // +1 per arena win
    float TotalCoins = 0.0f;     // the balance; keeps fractions of fractional incomes
    int IndexRandomPanelCoin = 0;  // kept in the file, unused

    template <class V>
    void Visit(V&& v) {
        v("Level", Level);
        v("TotalCoins", TotalCoins);
        v("IndexRandomPanelCoin", IndexRandomPanelCoin);
    }
};

}  // namespace skyfang
