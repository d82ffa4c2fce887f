#include "game/arena/ArenaDevice.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/Device.hpp"

namespace skyfang::ArenaDevice {

namespace {
// A bare engine (tools, some tests) has no device facts: it counts as a roomy machine.
constexpr int NoDeviceMemoryMb = 8192;
}

int SystemMemoryMb(const sf::Engine& engine) {
    auto* device = engine.Get<sf::Device>();
    return device ? device->systemMemorySize() : NoDeviceMemoryMb;
}

void ApplyArenaSettings(sf::Engine& engine) {
    auto* device = engine.Get<sf::Device>();
    if (!device) return;
    device->targetFrameRate = 60;
    if (device->systemMemorySize() <= LowMemoryLimitMb) {
        device->SetQualityLevel(0, true);
        device->SetFixedDeltaTime(0.019f);
    }
}

}  // namespace skyfang::ArenaDevice
