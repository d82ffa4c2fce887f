/*
 * Looks up a match's coins by skin index; the result and the first-match flag decide whether they
 * are paid.
 */
#include "game/results/MatchPay.hpp"

#include <cmath>

#include "game/config/CoinsTable.hpp"

namespace skyfang::MatchPay {

int WinReward(const CoinsTable& table, int indexSkin) {
    if (indexSkin < 0 || static_cast<size_t>(indexSkin) >= table.CoinsData.size()) return 0;
    // Coins of 12.9 pay 12.
    return static_cast<int>(std::trunc(table.CoinsData[static_cast<size_t>(indexSkin)].Coins));
}

int CoinsFor(const CoinsTable& table, int indexSkin, GameState result, bool firstMatch) {
    return result == GameState::Win || firstMatch ? WinReward(table, indexSkin) : 0;
}

}  // namespace skyfang::MatchPay
