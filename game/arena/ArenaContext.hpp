#pragma once
// The arena's context: the match's shared parts, made by the arena's builder and handed
// to every component that needs one of them, instead of a scene-wide search. The builder
// creates the context first, hands it to the components as it makes them and fills it
// while it builds; the components read it from their creation hook on (the scene is
// built inside one construction scope, so every part is there by then). A dragon made
// later (the bot controller's) gets the context from whoever makes it.
#include <memory>
#include <vector>

#include "engine/core/Assert.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Joystick; }

namespace skyfang {

class Bot;
class BotController;
class Boosters;
class GameManager;
class KillController;
class Leaderboard;
class LevelManager;
class Player;
class ScoreManager;
class SplashEffect;
class SurvivalRun;
class TimerManager;

struct ArenaContext {
    sf::Handle<GameManager> manager;
    sf::Handle<TimerManager> clock;
    sf::Handle<ScoreManager> items;      // the edible-item manager
    sf::Handle<BotController> bots;
    sf::Handle<Leaderboard> board;
    sf::Handle<Boosters> boosters;
    sf::Handle<Player> player;
    sf::Handle<LevelManager> levels;
    sf::Handle<KillController> kills;
    sf::Handle<SplashEffect> splash;
    sf::Handle<sf::Joystick> joystick;
    sf::Handle<SurvivalRun> survival;    // only in a survival run
};

using ArenaLinks = std::shared_ptr<const ArenaContext>;

// Every dragon of the match that is active now, the player's first, then the bots in the
// order they were made (as they were created).
std::vector<Bot*> ActiveDragons(const ArenaContext& arena);

// A component that reads the arena's context: the builder hands every ArenaPart of the
// scene its links (a dragon made later gets them from its maker).
class ArenaPart {
public:
    virtual ~ArenaPart() = default;
    ArenaLinks arena;
    // The context handed; without one (a builder's fault) SF_ASSERT fails and an empty
    // context (every link missing) stands in.
    const ArenaContext& Arena() const;
};

}  // namespace skyfang
