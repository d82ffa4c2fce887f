#pragma once
// What a match pays in coins, decided when its result panel opens. A win pays the win
// reward: the CoinsTable row of the player's dragon (SkinsData.IndexSkin), fraction
// dropped, 0 past the table. A loss pays nothing, except in the player's very first
// match (the save's IsFirstGameStart), which pays the win reward whatever its result.
// The results video then pays twice as much again: three times the pay in all.
#include "game/arena/GameState.hpp"

namespace skyfang {

struct CoinsTable;

namespace MatchPay {

int WinReward(const CoinsTable& table, int indexSkin);
// The pay of a match that ended in result (Win or Lose).
int CoinsFor(const CoinsTable& table, int indexSkin, GameState result, bool firstMatch);
// What the results video adds to a pay, and what the panel shows once it is paid.
constexpr int VideoExtra(int pay) { return 2 * pay; }
constexpr int WithVideo(int pay) { return pay + VideoExtra(pay); }

}  // namespace MatchPay
}  // namespace skyfang
