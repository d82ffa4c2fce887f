#pragma once
// The physics layers of the arena and the pairs that meet, chosen so that every
// encounter eats once:
//   "Item"         edible objects (static trigger boxes, cars move)  meets EatCollider
//   "EatCollider"  a dragon's eating trigger                          meets Item
//   "BotCollider"  a dragon's dragon-eating trigger                   meets BotCollider
//   "Bot"          a dragon's body                                    meets Default (obstacles)
// Every other pair involving these layers is off: an object touches one eating trigger
// of a dragon, two dragons touch through one pair of triggers, and bodies pass
// through each other and through the objects.
namespace sf { class Engine; }

namespace skyfang::ArenaLayers {

// Names the layers and sets the matrix (idempotent). Without a physics world the
// layer numbers below are 0.
void Setup(sf::Engine& engine);
int Item(sf::Engine& engine);
int EatTrigger(sf::Engine& engine);
int BotTrigger(sf::Engine& engine);
int Body(sf::Engine& engine);

}  // namespace skyfang::ArenaLayers
