/*
 * Returns the shared context, or one static empty context so the reference stays valid without
 * links, and collects the active dragons, leaving out null, destroyed and inactive ones; a missing
 * bot controller just leaves the player.
 */
#include "game/arena/ArenaContext.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/GameObject.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

const ArenaContext& ArenaPart::Arena() const {
    static const ArenaContext none;
    SF_ASSERT(arena, "an arena component the builder handed no context");
    return arena ? *arena : none;
}

std::vector<Bot*> ActiveDragons(const ArenaContext& arena) {
    std::vector<Bot*> out;
    auto add = [&out](Bot* b) {
        if (b && !b->Destroyed() && b->gameObject().ActiveInHierarchy()) out.push_back(b);
    };
    add(arena.player.Get());
    if (auto* bots = arena.bots.Get())
        for (auto& h : bots->Bots()) add(h.Get());
    return out;
}

}  // namespace skyfang
