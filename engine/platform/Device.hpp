#pragma once
// Facts about the machine the game runs on, as the game asks a phone for them:
// system memory, network reachability, target frame rate, quality level and the
// physics step. Memory and network come from the system unless the command line
// overrides them (--device-memory-mb, --network). A device with at most 4999 MB is
// a low-memory device: on construction its quality level becomes 0 and the engine's
// fixed step 0.019 s. The constructor adds the Device to the engine's services.
#include <optional>
#include <string>
#include <vector>

namespace sf {

class Engine;

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct DeviceConfig {
    std::optional<int> memoryMb;   // --device-memory-mb
    std::optional<bool> network;   // --network on|off
};

class Device {
public:
    static constexpr int LowMemoryMb = 4999;
    static constexpr float LowMemoryFixedStep = 0.019f;
    static const std::vector<std::string>& QualityNames();  // "Low", "Medium", "High"

    explicit Device(Engine& engine, DeviceConfig config = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    int systemMemorySize() const { return memoryMb; }  // MB
    bool IsLowMemory() const { return memoryMb <= LowMemoryMb; }
    // Probed at most once a second (the game asks every frame).
    NetworkReachability internetReachability() const;
    bool HasNetwork() const { return internetReachability() != NetworkReachability::NotReachable; }

    // Frames per second the game asks for (-1: no wish). Kept for the main loop to read.
    int targetFrameRate = -1;
    int QualityLevel() const { return quality; }
    void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    float FixedDeltaTime() const;
    void SetFixedDeltaTime(float seconds);

    // /proc/meminfo's MemTotal in MB, or 0 when it cannot be read.
    static int ReadSystemMemoryMb(const std::string& meminfoPath = "/proc/meminfo");
    // True when a network interface other than loopback is up with an address.
    static bool ProbeNetwork();

private:
    Engine& engine;
    DeviceConfig config;
    int memoryMb = 0;
    int quality = 2;
    mutable double probedAt = -1;
    mutable NetworkReachability reach = NetworkReachability::NotReachable;
};

}  // namespace sf
