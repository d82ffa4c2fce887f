#pragma once
// Hands the scene's audio manager the volume events of the scene's settings card
// (a builder step, after both are made).
namespace sf { class Scene; }

namespace skyfang {

void WireSceneAudio(sf::Scene& scene);

}  // namespace skyfang
