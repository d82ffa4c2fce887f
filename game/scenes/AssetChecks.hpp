#pragma once
// Start-up checks of the assets that are otherwise first read in the middle of play:
// every arena map (with the templates it names), every booster map and the sound
// mixer. A bad one throws sf::AssetError naming the file, so start-up reports it and
// exits 2 before the first scene, not when a player reaches that arena.
namespace sf { class Engine; }

namespace skyfang {

// Call after the templates are registered. The maps it reads stay in the resource cache.
void CheckSceneAssets(sf::Engine& engine);

}  // namespace skyfang
