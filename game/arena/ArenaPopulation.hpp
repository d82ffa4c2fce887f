#pragma once
// Everything that lives and eats in an arena, built from a map's data by the one
// arena scene builder: the level table (LevelManager), the edible objects under
// LevelsObjects (one child per group) with the ScoreManager, the spawn points and the
// BotController, the CarSpawner with its paths, and the player's dragon at a player
// spawn point. It also sets the physics layers of dragons and edible objects.
//
// Call it inside the builder's construction scope (scene builds are), after the
// ground and obstacles. An edible object or car whose template is not registered
// throws sf::AssetError naming mapFile and the field ("groups[3].objects[12].template").
#include <string>

#include "engine/core/Handle.hpp"

namespace sf { class Engine; class Scene; }

namespace skyfang {

struct MapData;
class Player;
class LevelManager;
class ScoreManager;
class BotController;
class CarSpawner;

struct ArenaPopulation {
    sf::Handle<Player> player;
    sf::Handle<LevelManager> levelManager;
    sf::Handle<ScoreManager> scoreManager;
    sf::Handle<BotController> botController;
    sf::Handle<CarSpawner> carSpawner;
};

// Every template the map names exists (the player's, the bots', each object's and car's);
// throws sf::AssetError naming mapFile and the field otherwise.
void CheckMapTemplates(sf::Engine& engine, const MapData& map, const std::string& mapFile);
ArenaPopulation BuildArenaPopulation(sf::Scene& scene, const MapData& map, const std::string& mapFile);

}  // namespace skyfang
