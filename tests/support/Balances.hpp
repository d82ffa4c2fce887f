#pragma once
// Puts a balance straight into a save tree, to set a test case up. The game itself
// changes balances only through its Wallet; this raises no Changed event and writes no
// log line or analytics event.
//
//   sftest::SetCoins(h.Save(), 1000);
#include "game/save/Data.hpp"

namespace sftest {

struct BalanceSetter {
    static void Coins(skyfang::Data& data, float balance) { data.CoinsData.totalCoins = balance; }
    static void Diamonds(skyfang::Data& data, float balance) { data.DiamondData.totalDiamond = balance; }
};

inline void SetCoins(skyfang::Data& data, float balance) { BalanceSetter::Coins(data, balance); }
inline void SetDiamonds(skyfang::Data& data, float balance) { BalanceSetter::Diamonds(data, balance); }

}  // namespace sftest
