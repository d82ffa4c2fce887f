#include "game/scenes/SurvivalScene.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/SurvivalRun.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace skyfang {

void BuildSurvivalScene(sf::Scene& scene) {
    sf::Engine& engine = scene.engine();
    const std::string map(SurvivalMap);
    const MapData data = LoadMapData(engine, map);
    auto arena = BuildArenaScene(scene, data, engine.resources().PathOf("Maps/" + map, ".json").string());
    auto& run = scene.CreateObject("SurvivalRun").AddComponent<SurvivalRun>();
    arena->survival = run;
    run.arena = arena;
    // A run has its own theme; the match's starts with the first frame, so this is in time.
    if (auto* audio = engine.FindObjectOfType<AudioManager>(true)) audio->MusicClip = "MusicSurvival";
}

}  // namespace skyfang
