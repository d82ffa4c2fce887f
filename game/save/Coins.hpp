#pragma once
// The coin balance and the arena level.
#include "game/save/SaveData.hpp"

namespace sftest { struct BalanceSetter; }

namespace skyfang {

class Wallet;

struct Coins : SaveData {
    int Level = 0;               // +1 per arena win
    int IndexRandomPanelCoin = 0;  // kept in the file, unused

    // The balance; it changes only through the Wallet.
    float TotalCoins() const { return totalCoins; }

    template <class V>
    void Visit(V&& v) {
        v("Level", Level);
        v("TotalCoins", totalCoins);
        v("IndexRandomPanelCoin", IndexRandomPanelCoin);
    }

private:
    friend class Wallet;
    friend struct ::sftest::BalanceSetter;  // tests set a balance up directly
    float totalCoins = 0.0f;  // keeps fractions of fractional incomes
};

}  // namespace skyfang
