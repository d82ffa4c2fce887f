#pragma once
// The arena's object templates, registered with the engine's Templates by name at
// start-up (RegisterArenaTemplates). Map files name edible objects and cars by these
// names; the scene builder instantiates the dragons, the crown and the effects.
//
//   "Player"          the player's dragon: Player, Rigidbody, the abilities (Eat, Grow,
//                     Die, Corona), the colliders EatCollider and BotCollider, the
//                     animator object with a placeholder model, the name label, the zone ring
//   "AggressiveBot"   a bot dragon: the same parts with AggressiveBot and a NavAgent
//   skin models       one per entry of SkinsController.Skins (the dragon's look per level
//                     index), unless the hangar registered that name already
//   edible objects    see EdibleTemplates(group) below (a map may use any name of any group)
//   cars              "Car", "Van", "Taxi", "Bus" (group 5 on their paths)
//   "Crown"           the leader's crown (Corona's model)
//   "PsLevelUp", "PsDie", "SplashPiece"   effects
#include <string>
#include <vector>

namespace sf { class Engine; }

namespace skyfang {

inline constexpr const char* PlayerTemplate = "Player";
inline constexpr const char* AggressiveBotTemplate = "AggressiveBot";
inline constexpr const char* CrownTemplate = "Crown";

// Template names of the edible objects of group 0..9, small to large.
const std::vector<std::string>& EdibleTemplates(int group);
const std::vector<std::string>& CarTemplates();

void RegisterArenaTemplates(sf::Engine& engine);

}  // namespace skyfang
