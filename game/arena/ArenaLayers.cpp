/*
 * Resolves the arena's layers by name, adding a name the table lacks, and sets which of them meet.
 * Setup clears every pair that involves these layers before it enables three, so the clearing loop
 * has to stay ahead of the enabling calls.
 */
#include "game/arena/ArenaLayers.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Layers.hpp"

namespace skyfang::ArenaLayers {
namespace {

int LayerOf(sf::Engine& engine, const char* name) {
    auto* layers = engine.Get<sf::Physics::Layers>();
    if (!layers) return 0;
    int l = layers->NameToLayer(name);
    return l >= 0 ? l : layers->Add(name);
}

}  // namespace

int Item(sf::Engine& engine) { return LayerOf(engine, "Item"); }
int EatTrigger(sf::Engine& engine) { return LayerOf(engine, "EatCollider"); }
int BotTrigger(sf::Engine& engine) { return LayerOf(engine, "BotCollider"); }
int Body(sf::Engine& engine) { return LayerOf(engine, "Bot"); }

void Setup(sf::Engine& engine) {
    auto* layers = engine.Get<sf::Physics::Layers>();
    if (!layers) return;
    const int item = Item(engine), eat = EatTrigger(engine), botTrigger = BotTrigger(engine), body = Body(engine);
    // Layer 0 is among the others cleared, which is why body against 0 is enabled again below.
    for (int own : {item, eat, botTrigger, body})
        for (int other = 0; other < sf::Physics::LayerCount; ++other) layers->SetCollision(own, other, false);
    layers->SetCollision(item, eat, true);
    layers->SetCollision(botTrigger, botTrigger, true);
    layers->SetCollision(body, 0, true);
}

}  // namespace skyfang::ArenaLayers
