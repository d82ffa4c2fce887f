/*
 * Waits for the game state to become Win or Lose, then gathers the result from the arena's parts,
 * prints it and raises Reported. Parts that are absent count as 0 or drop their key.
 */
#include "game/arena/MatchReport.hpp"

#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/SurvivalRun.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

void MatchReport::OnStart() {
    gameManager = Arena().manager;
    sf::Require(gameManager, "game manager", *this);
    if (gameManager) gameManager->UpdGameState.Add(this, &MatchReport::OnState);
}

void MatchReport::OnDestroy() {
    // Removes the handler so that the manager does not call a destroyed report.
    if (gameManager) gameManager->UpdGameState.Remove(this, &MatchReport::OnState);
}

std::string MatchReport::EndedHow(GameState state) const {
    auto* board = Arena().board.Get();
    auto* clock = Arena().clock.Get();
    // The referee decides in two cases, told apart by the clock: time left means the top level was
    // reached. Without a clock the answer is "time".
    if (board && board->DecidedByReferee()) return clock && clock->CurrentTime() > 0 ? "top_level" : "time";
    return state == GameState::Lose ? "player_eaten" : "last_bot";
}

void MatchReport::OnState(GameState state) {
    if (state != GameState::Win && state != GameState::Lose) return;
    if (!line.empty()) return;  // one line per match: the first end decides
    auto* player = Arena().player.Get();
    auto* bots = Arena().bots.Get();
    auto* clock = Arena().clock.Get();
    // The clock counts down, so 12.5 left of 60 gives 47.5. A remainder below zero is raised to 0,
    // which keeps the result from exceeding the session length.
    double seconds = clock ? clock->lengthSession - std::max(clock->CurrentTime(), 0.0f) : 0.0;
    auto* survival = Arena().survival.Get();
    if (survival) seconds = survival->Seconds();
    seconds = std::round(seconds * 100.0) / 100.0;
    // ordered_json keeps the order of insertion; the plain json type would sort the keys and
    // change the line.
    nlohmann::ordered_json j;
    j["scene"] = scene().Name();
    if (survival) j["mode"] = "survival";
    j["result"] = std::string(GameStateName(state));
    j["ended"] = EndedHow(state);
    j["score"] = player ? player->TotalScore() : 0;
    j["level"] = player ? player->Level() : 0;
    j["bots_left"] = bots ? bots->Count() : 0;
    j["seconds"] = seconds;
    if (survival) j["wave"] = survival->Wave();
    line = "match: " + j.dump();
    std::cout << line << std::endl;
    // line is set before the event, so a listener that calls Line() gets the same text.
    Reported.Raise(line);
}

}  // namespace skyfang
