/*
 * Walks the scene table at start-up and, for each arena scene, reads its map, checks the templates
 * it names and loads the booster map of the same name, then looks for the sound mixer.
 */
#include "game/scenes/AssetChecks.hpp"

#include "game/foundation/SceneOrder.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "game/arena/ArenaPopulation.hpp"
#include "game/arena/MapData.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/scenes/ArenaScene.hpp"
#include "game/scenes/BoosterMap.hpp"

namespace skyfang {

void CheckSceneAssets(sf::Engine& engine) {
    auto& resources = engine.resources();
    for (const auto& scene : SceneOrder::Table) {
        if (!SceneOrder::IsArena(scene.buildIndex)) continue;
        const std::string name(scene.name);
        const MapData map = LoadMapData(engine, name);
        CheckMapTemplates(engine, map, resources.PathOf("Maps/" + name, ".json").string());
        resources.Load<BoosterMap>(BoosterMap::Folder + name);
    }
    // The mixer is asked for only when an audio service exists, so a run without one still passes
    // this check.
    if (auto* audio = engine.Get<sf::Audio>(); audio && !audio->Mixer(AudioManager::MixerName))
        throw sf::AssetError(resources.PathOf(std::string("Sounds/") + AudioManager::MixerName, ".json").string(), "",
                             "the sound mixer is missing");
}

}  // namespace skyfang
