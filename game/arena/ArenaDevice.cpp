#include "game/arena/ArenaDevice.hpp"

#include "engine/core/Engine.hpp"

namespace skyfang::ArenaDevice {

int SystemMemoryMb(const sf::Engine&) { return 8192; }

void ApplyArenaSettings(sf::Engine& engine) {
    if (IsLowMemory(engine)) engine.time().fixedDeltaTime = 0.019f;
}

}  // namespace skyfang::ArenaDevice
