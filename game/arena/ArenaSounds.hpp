#pragma once
// The match's sound cues, wired by the arena builder. A bite whose weight follows the
// size of what the player ate (group 0 the lightest of biteClips, each group up one,
// the last for every bigger group: a match grows through the first few); eating a dragon;
// being hunted: a bigger dragon flying straight at the player (within warnHeading) from
// inside warnReach times its hunting range, or deciding to hunt it, whichever comes
// first (a hunt is decided so close that the cue would come too late to flee alone); at
// most once every huntedCooldown seconds, so a pack of hunters never nags; a booster taken and ending;
// the clock entering its last lastSeconds (one call, then a tick each second); a
// level-up. While the match is paused in its Settings state the music and the cues
// are held, and only the menus are heard. Everything plays through the AudioManager,
// so the settings' music and sound volumes hold.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/arena/GameState.hpp"

namespace skyfang {

class AudioManager;
class BoosterCollider;
class BotController;
class GameManager;
class KillController;
class Player;
class TimerManager;

class ArenaSounds : public sf::Component {
public:
    sf::Handle<AudioManager> audio;
    sf::Handle<Player> player;
    sf::Handle<GameManager> gameManager;
    sf::Handle<TimerManager> timer;
    sf::Handle<BoosterCollider> boosters;
    sf::Handle<KillController> kills;
    sf::Handle<BotController> botController;

    std::vector<std::string> biteClips{"Bite1", "Bite2", "Bite3", "Bite4"};
    std::string eatDragonClip = "EatDragon";
    std::string huntedClip = "Hunted";
    std::string boosterOnClip = "BoosterOn";
    std::string boosterOffClip = "BoosterOff";
    std::string lastTenClip = "LastTen";
    std::string tickClip = "Tick";
    std::string levelUpClip = "LevelUp";
    float huntedCooldown = 8;
    float warnReach = 2;        // times a bot's hunting range
    float warnHeading = 0.85f;  // cosine of the widest angle between its flight and the player
    int lastSeconds = 10;

    // What was played, for the match report and tests: clip name per cue, in order.
    const std::vector<std::string>& Played() const { return played; }
    // The bite clip for an object of that group.
    const std::string& BiteFor(int group) const;

    // A bigger dragon has turned toward the player (why: for the log).
    void Hunted(const char* why = "a hunt decided");

    void OnStart() override;
    void Update() override;

private:
    void Cue(const std::string& clip, float volume = 1.0f);
    void StateChanged(GameState state);
    void WatchBoosters();
    void WatchClock();
    void WatchHunters();
    void LogCues() const;

    std::vector<std::string> played;
    double lastHunted = -1e9;
    float lastClock = 1e9f;
    // Per booster kind: 0 idle, 1 taken (waiting to see it run), 2 running.
    std::array<int, 3> boosterState{};
    // Each bot's place at the frame before (by its index in the controller's list).
    std::vector<sf::Vec3> lastPlaces;
    std::vector<bool> placed;
};

}  // namespace skyfang
