#pragma once
// Writes one line per ended match to standard output, in headless and window runs alike
// (a window run with the autoplay is checked the same way):
//   match: {"scene":"beach","result":"Win","ended":"time","score":120,"level":4,
//           "bots_left":6,"seconds":60.0}
// ended is "time" (the clock ran out), "top_level" (a dragon at the top level scored),
// "player_eaten" or "last_bot"; level is the level index (0 = first level); seconds is
// the match time the clock has run. A survival run adds "mode":"survival" after the
// scene and "wave" at the end, and its seconds are the time survived. Two runs
// with the same seed and a fixed step print the same line.
#include <string>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"
#include "game/arena/GameState.hpp"

namespace skyfang {

class GameManager;

class MatchReport : public sf::Component, public ArenaPart {
public:
    const std::string& Line() const { return line; }
    sf::Event<const std::string&> Reported;

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnState(GameState state);
    std::string EndedHow(GameState state) const;

    sf::Handle<GameManager> gameManager;
    std::string line;
};

}  // namespace skyfang
