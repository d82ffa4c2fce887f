#pragma once
// The device facts the arena's rules read: a device with at most 4999 MB of system
// memory is a low-memory device (reduced effects, 0.019 s physics step, ...).
namespace sf { class Engine; }

namespace skyfang::ArenaDevice {

inline constexpr int LowMemoryLimitMb = 4999;

int SystemMemoryMb(const sf::Engine& engine);
inline bool IsLowMemory(const sf::Engine& engine) { return SystemMemoryMb(engine) <= LowMemoryLimitMb; }
// Target frame rate 60; on a low-memory device quality level 0 and the 0.019 s step.
void ApplyArenaSettings(sf::Engine& engine);

}  // namespace skyfang::ArenaDevice
