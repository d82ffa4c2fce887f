#pragma once
// The rules of a survival run, added to an arena scene by the survival scene builder:
// one life and no match clock. The clock is stopped (its label shows the time survived
// instead) and the referee's "top level scored" end is taken away, so the run ends only
// when the player is eaten (Lose). Every waveInterval seconds of play a wave of bots
// comes in at the spawn points; wave k brings firstWave + k - 1 bots (while fewer than
// maxBots live) at level k (below the top level). The last bot eaten does not win.
// The result is the time survived and the player's points; the best of each is kept in
// the preferences (BestSecondsKey, BestScoreKey) and shown on the hangar's button.
#include <string>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/arena/GameState.hpp"

namespace skyfang {

class AggressiveBot;
class BotController;
class GameManager;
class Leaderboard;
class Player;
class TimerManager;

class SurvivalRun : public sf::Component, public ArenaPart {
public:
    static constexpr const char* BestSecondsKey = "SurvivalBestSeconds";
    static constexpr const char* BestScoreKey = "SurvivalBestScore";

    float waveInterval = 20;  // seconds of play between two waves
    int firstWave = 2;        // bots of the first wave; each later wave brings one more
    int maxBots = 24;         // no wave adds bots beyond this many living
    float huntRange = 14;     // world units within which a wave's bot hunts the player

    double Seconds() const { return seconds; }
    int Wave() const { return wave; }
    bool Over() const { return over; }
    int Score() const;

    // Best time and points kept in the preferences (0 when never played).
    static float BestSeconds(sf::Engine& engine);
    static int BestScore(sf::Engine& engine);

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnState(GameState state);
    void SpawnWave();
    sf::Routine LevelUp(sf::Handle<AggressiveBot> bot, int levels);

    sf::Handle<GameManager> gameManager;
    sf::Handle<TimerManager> clock;
    sf::Handle<Leaderboard> board;
    sf::Handle<BotController> bots;
    sf::Handle<Player> player;
    double seconds = 0;
    float sinceWave = 0;
    int wave = 0;
    bool refereeDetached = false;
    bool over = false;
};

}  // namespace skyfang
