#pragma once
namespace sf { class Engine; }

namespace skyfang {
// Registers every scene of the game order (and the engine's sandbox) with its builder.
void RegisterScenes(sf::Engine& engine);
}  // namespace skyfang
