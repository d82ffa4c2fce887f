#pragma once
// Finds the arena's player dragon in the loaded scenes (null when there is none).
namespace sf { class Engine; }

namespace skyfang {

class Bot;

Bot* FindPlayerDragon(const sf::Engine& engine);

}  // namespace skyfang
