#pragma once
// The one scene builder of the arena maps ("beach", "farm", "japan"): it reads
// assets/Maps/<name>.json strictly and builds the ground and obstacles, the camera,
// the match manager, clock and panels, the leaderboard, the splash pool, the
// population (dragons, edible objects, cars) and, with --autoplay, the built-in player.
// A bad map throws sf::AssetError naming the map file and the field.
#include <memory>
#include <string>

namespace sf {
class Engine;
class Scene;
struct NavMeshInput;
}

namespace skyfang {

struct ArenaContext;
struct MapData;

// Reads and checks Maps/<name>.json.
MapData LoadMapData(sf::Engine& engine, const std::string& mapName);
// Both return the arena's context, handed to every part of the scene (ArenaPart); a
// builder that adds parts after them (the survival run) fills its link in and hands it on.
std::shared_ptr<ArenaContext> BuildArenaScene(sf::Scene& scene, const std::string& mapName);
// The same from map data already read; file names the map in error messages.
std::shared_ptr<ArenaContext> BuildArenaScene(sf::Scene& scene, const MapData& map, const std::string& file);

// The bots' nav mesh input: the ground with every obstacle's footprint cut out.
sf::NavMeshInput ArenaNavInput(const MapData& map);

// Parts of the build, each in its own file.
void BuildArenaGround(sf::Scene& scene, const MapData& map);
void BuildArenaCamera(sf::Scene& scene, const MapData& map);

}  // namespace skyfang
