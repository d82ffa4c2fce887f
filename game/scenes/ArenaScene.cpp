/*
 * Puts a whole arena together from map data and returns the context that links its parts.
 * BuildArenaScene first makes the manager and clock, then the ground, population, camera, screens
 * and sounds; later builders take references to earlier objects or search the engine for them, so
 * the order matters. At the end it gathers the links in one shared ArenaContext, and HandOut
 * passes that to each ArenaPart and sets the remaining links. The player may be absent, and the
 * steps that need one then do less or nothing.
 */
#include "game/scenes/ArenaScene.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/autoplay/ArenaAutoplay.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "engine/ui/Joystick.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/ArenaMarks.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/LeaderboardView.hpp"
#include "game/arena/StartPanel.hpp"
#include "game/arena/boosters/Boosters.hpp"
#include "game/results/InterstitialController.hpp"
#include "game/results/RankController.hpp"
#include "game/results/StarController.hpp"
#include "game/results/WinLosePanel.hpp"
#include "game/scenes/SceneAudio.hpp"
#include "game/windows/Loader.hpp"
#include "game/arena/ArenaPopulation.hpp"
#include "game/arena/ArenaSounds.hpp"
#include "game/arena/CameraRig.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/arena/SplashEffect.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/ZoneMover.hpp"
#include "game/arena/boosters/BoosterCollider.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/services/Ads.hpp"
#include "game/scenes/ArenaBoosters.hpp"
#include "game/scenes/ArenaResultsUi.hpp"
#include "game/scenes/ArenaUi.hpp"
#include "game/scenes/FrontendUi.hpp"

namespace skyfang {

namespace {

// Gives a resource name without an extension: "farm" becomes "Maps/farm". Callers that need the
// file's path add ".json" through PathOf.
std::string MapResource(const std::string& mapName) { return "Maps/" + mapName; }

// Runs after the population is built, because the camera starts at the player's place.
void PlaceCamera(sf::Scene& scene, const MapData& map, const ArenaPopulation& population) {
    auto& obj = scene.CreateObject("Main Camera");
    obj.tag = "MainCamera";
    auto& cam = obj.AddComponent<sf::Camera>();
    cam.fieldOfView = map.camera.fieldOfView;
    cam.backgroundColor = map.camera.background;
    obj.transform().SetEulerAngles(map.camera.rotation);
    // The fallback when there is no player. It is read in either case, so the map must have at
    // least one player spawn point.
    sf::Vec3 at = map.spawnPointsPlayer.front();
    if (population.player) at = population.player->transform().Position();
    // The offset is added in world axes, so the way the dragon faces does not change where the
    // camera starts.
    obj.transform().SetPosition(at + map.camera.offset);
    auto& rig = obj.AddComponent<CameraRig>();
    rig.steps = map.camera.steps;
}

void AddZoneMover(const ArenaPopulation& population) {
    if (!population.player) return;
    // The child is found by name: "Zone" must match the name the dragon template gives its ring's
    // parent, or no mover is added and nothing reports it.
    if (auto* zone = population.player->transform().Find("Zone")) zone->gameObject().AddComponent<ZoneMover>();
}

// The match's music, stingers and cues. The audio manager comes first, so the settings
// card built after it reaches the mixer through it.
void AddArenaSounds(sf::Scene& scene, GameManager& manager, TimerManager& clock, const ArenaPopulation& population) {
    Player* player = population.player.Get();
    auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.MusicClip = "MusicArena";
    audio.WinSoundsClips = {"StingerWin"};
    audio.KillSoundsClips = {"StingerLose"};
    audio.RankSoundsClips = {"StingerRank"};
    auto& sounds = scene.CreateObject("ArenaSounds").AddComponent<ArenaSounds>();
    sounds.audio = audio;
    sounds.gameManager = manager;
    sounds.timer = clock;
    if (player) {
        sounds.player = *player;
        if (auto* b = player->GetComponentInChildren<BoosterCollider>(true)) sounds.boosters = *b;
    }
    // Found by search, so this step must come after the builder that makes the KillController; run
    // earlier, it would leave kills unset.
    if (auto* k = scene.engine().FindObjectOfType<KillController>(true)) sounds.kills = *k;
    sounds.botController = population.botController;
}

// Every part of the arena gets its links (the scene's creation hooks run after the build,
// so each reads a complete context); then the links that are not in the context.
void HandOut(sf::Scene& scene, const std::shared_ptr<ArenaContext>& arena) {
    sf::Engine& engine = scene.engine();
    // Fills empty links and leaves alone a part that already has a context. The parts share
    // ownership, so the context outlives the builder's own pointer.
    for (auto* part : engine.FindObjectsOfType<ArenaPart>(true))
        if (!part->arena) part->arena = arena;
    if (auto* m = arena->manager.Get()) m->joystick = arena->joystick;
    auto* loader = Loader::Of(engine);
    for (auto* start : engine.FindObjectsOfType<StartPanel>(true)) start->loader = loader;
    auto* ads = Ads::Of(engine);
    for (auto* panel : engine.FindObjectsOfType<WinLosePanel>(true)) panel->ads = ads;
    auto* stars = engine.FindObjectOfType<StarController>(true);
    for (auto* rank : engine.FindObjectsOfType<RankController>(true)) rank->starController = stars;
    // The interstitial pacing may be missing, in which case there is nothing to link.
    if (auto* pacing = InterstitialController::Of(engine)) pacing->match = arena->manager;
    WireSceneAudio(scene);
}

}  // namespace

MapData LoadMapData(sf::Engine& engine, const std::string& mapName) {
    // Read once per run (start-up checks every map) and copied for each match.
    return engine.resources().Load<MapData>(MapResource(mapName));
}

// Loads the map by name and resolves its file path, which the other overload uses to name the map
// in error messages.
std::shared_ptr<ArenaContext> BuildArenaScene(sf::Scene& scene, const std::string& mapName) {
    sf::Engine& engine = scene.engine();
    const MapData map = LoadMapData(engine, mapName);
    return BuildArenaScene(scene, map, engine.resources().PathOf(MapResource(mapName), ".json").string());
}

std::shared_ptr<ArenaContext> BuildArenaScene(sf::Scene& scene, const MapData& map, const std::string& file) {
    sf::Engine& engine = scene.engine();
    const std::string& mapName = map.name;

    // The manager and the clock come first because the screens, sounds and frontend take
    // references to them.
    auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    auto& clock = scene.CreateObject("TimerManager").AddComponent<TimerManager>();
    clock.lengthSession = map.lengthSession;

    // The ground step also builds the nav mesh, so the mesh is in place before the population adds
    // its bots.
    BuildArenaGround(scene, map);
    ArenaPopulation population = BuildArenaPopulation(scene, map, file);
    PlaceCamera(scene, map, population);
    AddZoneMover(population);

    auto& splash = scene.CreateObject("SplashEffect").AddComponent<SplashEffect>();
    auto& board = scene.CreateObject("Leaderboard").AddComponent<Leaderboard>();
    BuildArenaUi(scene, manager, clock, board, population.player.Get());
    BuildArenaBoosters(scene, mapName, population.player.Get());
    // The win confetti hangs on the player's dragon; without a player it gets null and none is
    // made.
    BuildArenaResults(scene, manager, population.player ? &population.player->transform() : nullptr);
    // Placed between two needs: after the screens and boosters, which it searches for parts to
    // link, and before the frontend, whose settings card needs the audio manager.
    AddArenaSounds(scene, manager, clock, population);
    BuildArenaFrontend(scene, manager);
    auto& report = scene.CreateObject("MatchReport").AddComponent<MatchReport>();
    if (auto* replays = engine.services().Get<ReplaySession>()) replays->Watch(report);
    auto& marks = scene.CreateObject("ArenaMarks").AddComponent<ArenaMarks>();
    marks.groundColors = {map.ground.color, map.ground.accent};
    marks.cars = {population.carSpawner};
    if (AutoplaySwitch::On(engine)) {
        auto& autoplay = scene.CreateObject("ArenaAutoplay").AddComponent<ArenaAutoplay>();
        autoplay.groundHalfSize = map.ground.size / 2;
        autoplay.scenery = map.obstacles;
        autoplay.marks = &marks;
        // The map holds the hunt distance squared, and autoplay wants a plain range: a value of
        // 144 becomes 12.
        autoplay.huntRange = std::sqrt(map.bots.huntDistance);
        autoplay.ads = Ads::Of(engine);
        autoplay.boardView = engine.FindObjectOfType<LeaderboardView>(true);
    }

    // Filled last, when the objects it points to exist.
    auto arena = std::make_shared<ArenaContext>();
    arena->manager = manager;
    arena->clock = clock;
    arena->items = population.scoreManager;
    arena->bots = population.botController;
    arena->board = board;
    arena->player = population.player;
    arena->levels = population.levelManager;
    arena->splash = splash;
    // Made by the part builders above.
    arena->boosters = engine.FindObjectOfType<Boosters>(true);
    arena->kills = engine.FindObjectOfType<KillController>(true);
    arena->joystick = engine.FindObjectOfType<sf::Joystick>(true);
    // Must follow the last builder and the last context field. A part created after this call gets
    // no link from it and has to be handed the context by whoever adds it.
    HandOut(scene, arena);
    sf::Log::Info("arena '{}' built: {} edible objects, {} obstacles", mapName, map.ObjectCount(), map.obstacles.size());
    return arena;
}

}  // namespace skyfang
