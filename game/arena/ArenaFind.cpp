/*
 * Searches the engine for a Player and returns it as a Bot.
 */
#include "game/arena/ArenaFind.hpp"

#include "engine/core/Engine.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

Bot* FindPlayerDragon(const sf::Engine& engine) { return engine.FindObjectOfType<Player>(true); }

}  // namespace skyfang
