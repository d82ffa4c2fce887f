/*
 * Points each audio manager of the given scene at the volume events of a settings panel in that
 * same scene, passing over objects of other scenes.
 */
#include "game/scenes/SceneAudio.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/frontend/SettingsPanel.hpp"

namespace skyfang {

void WireSceneAudio(sf::Scene& scene) {
    sf::Engine& engine = scene.engine();
    // Stays null when the scene has no panel, and its managers then get null.
    VolumeEvents* volume = nullptr;
    for (auto* card : engine.FindObjectsOfType<SettingsPanel>(true))
        if (&card->scene() == &scene) {
            volume = card;
            break;
        }
    for (auto* audio : engine.FindObjectsOfType<AudioManager>(true))
        if (&audio->scene() == &scene) audio->volumeEvents = volume;
}

}  // namespace skyfang
