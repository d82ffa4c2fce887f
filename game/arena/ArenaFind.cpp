#include "game/arena/ArenaFind.hpp"

#include "engine/core/Engine.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/scenes/ArenaTemplates.hpp"

namespace skyfang {

Bot* FindPlayerDragon(const sf::Engine& engine) {
    // The player's dragon is the copy of the "Player" template, which carries its name.
    for (Bot* b : engine.FindObjectsOfType<Bot>(true))
        if (b->gameObject().name == PlayerTemplate) return b;
    return nullptr;
}

}  // namespace skyfang
