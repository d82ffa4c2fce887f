/*
 * Resolves the owning Bot and the player flag before Initialization, so derived abilities can use
 * both there.
 */
#include "game/arena/abilities/Ability.hpp"

#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

void Ability::OnStart() {
    bot = GetComponentInParent<Bot>();
    isPlayer = dynamic_cast<Player*>(bot.Get()) != nullptr;
    Initialization();
}

}  // namespace skyfang
