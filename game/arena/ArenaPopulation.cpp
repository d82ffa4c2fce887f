/*
 * Turns a map's data into live scene objects in one pass. BuildArenaPopulation checks the template
 * names first, then sets the layers, and then lets one helper per subsystem create its object,
 * copy the map's values onto it and return it. The results end up as handles in an
 * ArenaPopulation, through which the caller reaches each part. Group order matters throughout: the
 * edible objects' parents and the ScoreManager's targets both follow the index of map.groups.
 */
#include "game/arena/ArenaPopulation.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/SplineComputer.hpp"
#include "game/arena/ArenaLayers.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/CarSpawner.hpp"
#include "game/arena/LevelsObjects.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {
namespace {

// Both names must be registered with the engine's templates, since CheckMapTemplates requires them
// for each map, even one that sets no bots.
constexpr const char* PlayerTemplateName = "Player";
constexpr const char* BotTemplateName = "AggressiveBot";

// The field goes into the error as a path within the map's data, so whoever edits the map can find
// the entry that names the missing template.
void Require(sf::Engine& engine, const std::string& name, const std::string& file, const std::string& field) {
    if (!engine.templates().Has(name)) throw sf::AssetError(file, field, fmt::format("no template named '{}'", name));
}

}  // namespace

// Stops at the first missing name, in the order player, bots, edible objects, cars. It only looks
// names up and creates nothing, so it can also check a map without building it.
void CheckMapTemplates(sf::Engine& engine, const MapData& map, const std::string& file) {
    Require(engine, PlayerTemplateName, file, "player");
    Require(engine, BotTemplateName, file, "bots");
    for (size_t g = 0; g < map.groups.size(); ++g)
        for (size_t i = 0; i < map.groups[g].objects.size(); ++i)
            Require(engine, map.groups[g].objects[i].templateName, file,
                    fmt::format("groups[{}].objects[{}].template", g, i));
    for (size_t i = 0; i < map.cars.templates.size(); ++i)
        Require(engine, map.cars.templates[i], file, fmt::format("cars.templates[{}]", i));
}

namespace {

// The levels keep the map's order, so an index into map.levels is also an index into Levels.
LevelManager& AddLevels(sf::Scene& scene, const MapData& map) {
    auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    for (const auto& l : map.levels) levels.Levels.push_back({l.MaxScore, l.ScaleStep});
    levels.Multiplayer = map.Multiplayer;
    return levels;
}

// Each group gets its own parent object, even when it lists no objects, so the children of the
// root stay in step with map.groups.
LevelsObjects& AddEdibles(sf::Scene& scene, const MapData& map) {
    sf::Engine& engine = scene.engine();
    auto& root = scene.CreateObject("LevelsObjects");
    auto& edibles = root.AddComponent<LevelsObjects>();
    for (size_t g = 0; g < map.groups.size(); ++g) {
        auto& group = scene.CreateObject(fmt::format("Group {}", g), &root.transform());
        for (const auto& o : map.groups[g].objects) {
            // The map's yaw becomes the object's rotation, and the group's transform is passed
            // along as the parent.
            sf::GameObject* obj = engine.templates().Instantiate(o.templateName, scene, o.position,
                                                                 sf::Quat::Yaw(o.yaw), &group.transform());
            // Multiplies instead of assigning, so a scale of 1 keeps the size the template was
            // given: a template at 2 with a map scale of 1.5 ends at 3.
            if (obj) obj->transform().localScale *= o.scale;
        }
    }
    return edibles;
}

ScoreManager& AddScoreManager(sf::Scene& scene, const MapData& map) {
    auto& sm = scene.CreateObject("ScoreManager").AddComponent<ScoreManager>();
    // Targets must reach its full size before the loop, which writes by index. Entry g then holds
    // the score and minimum level of map group g.
    sm.Targets->resize(map.groups.size());
    for (size_t g = 0; g < map.groups.size(); ++g) {
        (*sm.Targets)[g].Score = map.groups[g].Score;
        (*sm.Targets)[g].MinLevel = map.groups[g].MinLevel;
    }
    return sm;
}

// Creates a bare object for each position, named after the root with its index ("SpawnPoint 0",
// "SpawnPoint 1"). With no positions the root still exists and the returned list is empty.
std::vector<sf::Handle<sf::GameObject>> AddPoints(sf::Scene& scene, const char* name, const std::vector<sf::Vec3>& at) {
    auto& root = scene.CreateObject(name);
    std::vector<sf::Handle<sf::GameObject>> out;
    for (size_t i = 0; i < at.size(); ++i) {
        auto& p = scene.CreateObject(fmt::format("{} {}", name, i), &root.transform());
        p.transform().SetPosition(at[i]);
        out.emplace_back(&p);
    }
    return out;
}

// Only copies settings and places the points; no bot is made here. BotController reads these
// fields when its delayed set-up runs, so values changed before then still count.
BotController& AddBots(sf::Scene& scene, const MapData& map) {
    auto& bc = scene.CreateObject("BotController").AddComponent<BotController>();
    bc.aggressiveBotPrefab = BotTemplateName;
    bc.spawnPoints = AddPoints(scene, "SpawnPoint", map.spawnPoints);
    bc.spawnPointsPlayer = AddPoints(scene, "PlayerSpawnPoint", map.spawnPointsPlayer);
    bc.totalCount = map.bots.totalCount;
    bc.percentWeakBotsDefault = map.bots.percentWeakBotsDefault;
    bc.percentWeakBotLevels = map.bots.percentWeakBotLevels;
    bc.speedWeakBots = map.bots.speedWeakBots;
    bc.speedStrongBots = map.bots.speedStrongBots;
    bc.huntChance = map.bots.huntChance;
    bc.huntDuration = map.bots.huntDuration;
    bc.huntDistance = map.bots.huntDistance;
    bc.sightRadius = map.bots.sightRadius;
    bc.claimSeconds = map.bots.claimSeconds;
    return bc;
}

// A Catmull-Rom path swings wide of a sharp corner when its legs are long (a square
// road at 55 overshot a ground ending at 60 by 8 units). Cut into short, even pieces,
// the curve keeps to its legs and strays from a corner by a few percent of a piece.
std::vector<sf::Vec3> EvenPieces(const std::vector<sf::Vec3>& points) {
    // The longest piece a leg is cut into, in world units. A smaller value hugs corners more
    // tightly but gives the spline more points.
    constexpr float Piece = 3.0f;
    if (points.size() < 2) return points;
    std::vector<sf::Vec3> out{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const sf::Vec3 a = points[i - 1], b = points[i];
        // Rounding up keeps each piece at or below Piece: a leg of 10 units gives ceil(3.33) = 4
        // pieces of 2.5. Two equal points have length 0, and the minimum of 1 keeps the second one
        // in the list instead of dropping it.
        const int n = std::max(1, static_cast<int>(std::ceil((b - a).Length() / Piece)));
        // k starts at 1 because the leg's first point is already in out, as the front point or as
        // the end of the leg before. At k = n the factor is 1, which lands on b.
        for (int k = 1; k <= n; ++k) out.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    return out;
}

// Builds one spline per map path under a common parent, then hands the handles to the spawner in
// the map's path order.
CarSpawner& AddCars(sf::Scene& scene, const MapData& map) {
    auto& obj = scene.CreateObject("CarSpawner");
    auto& paths = scene.CreateObject("CarPaths");
    std::vector<sf::Handle<sf::SplineComputer>> splines;
    for (size_t i = 0; i < map.cars.paths.size(); ++i) {
        auto& path = scene.CreateObject(fmt::format("CarPath {}", i), &paths.transform());
        auto& spline = path.AddComponent<sf::SplineComputer>();
        spline.SetPoints(EvenPieces(map.cars.paths[i].points));
        splines.emplace_back(&spline);
    }
    auto& cars = obj.AddComponent<CarSpawner>();
    cars.carPrefabs = map.cars.templates;
    cars.splineComputer = std::move(splines);
    cars.delay = map.cars.delay;
    cars.speed = map.cars.speed;
    // Without a path a car has nothing to follow, so the count drops to zero whatever the map asks
    // for.
    cars.count = map.cars.paths.empty() ? 0 : map.cars.count;
    cars.minLevel = map.cars.minLevel;
    return cars;
}

// Uses the first player spawn point, or the origin when the map has none. Returns null when the
// template yields no object or one without a Player component, so the handle in ArenaPopulation
// can be empty.
Player* AddPlayer(sf::Scene& scene, const MapData& map) {
    sf::Vec3 at = map.spawnPointsPlayer.empty() ? sf::Vec3{} : map.spawnPointsPlayer.front();
    sf::GameObject* obj = scene.engine().templates().Instantiate(PlayerTemplateName, scene, at, sf::Quat{});
    auto* player = obj ? obj->GetComponent<Player>() : nullptr;
    if (!player) return nullptr;
    player->speed = map.player.speed;
    player->levelVibration = map.player.levelVibration;
    return player;
}

}  // namespace

ArenaPopulation BuildArenaPopulation(sf::Scene& scene, const MapData& map, const std::string& mapFile) {
    sf::Engine& engine = scene.engine();
    // Runs before anything is created, so a bad name throws while the scene is still untouched by
    // this function.
    CheckMapTemplates(engine, map, mapFile);
    ArenaLayers::Setup(engine);
    ArenaPopulation out;
    out.levelManager = &AddLevels(scene, map);
    LevelsObjects& edibles = AddEdibles(scene, map);
    out.scoreManager = &AddScoreManager(scene, map);
    // AddScoreManager fills only the targets; the link to the edible objects is made here, once
    // both exist.
    out.scoreManager->edibles = edibles;
    out.botController = &AddBots(scene, map);
    out.carSpawner = &AddCars(scene, map);
    out.player = AddPlayer(scene, map);
    return out;
}

}  // namespace skyfang
