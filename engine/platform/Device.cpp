/*
 * Settles the machine's facts at construction: memory first, then the quality level and physics
 * step that follow from it, and last the registration as a service. The fixed step is not stored
 * here but lives in the engine's time. Reachability is worked out on demand and cached in mutable
 * members.
 */
#include "engine/platform/Device.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {
namespace {
// What a desktop without /proc is taken to have: enough not to be treated as a weak phone.
constexpr int UnknownMemoryMb = 8192;
}

const std::vector<std::string>& Device::QualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

Device::Device(Engine& e, DeviceConfig c) : engine(e), config(c) {
    // A given value is taken as it is, without the fallback, so a given 0 counts as low-memory.
    if (config.memoryMb) {
        memoryMb = *config.memoryMb;
    } else if ((memoryMb = ReadSystemMemoryMb()) <= 0) {
        memoryMb = UnknownMemoryMb;
        Log::Warn("device: cannot read /proc/meminfo; assuming {} MB", memoryMb);
    }
    // Starts at the highest level; only the low-memory branch lowers it.
    quality = static_cast<int>(QualityNames().size()) - 1;
    if (IsLowMemory()) {
        SetQualityLevel(0);
        SetFixedDeltaTime(LowMemoryFixedStep);
    }
    Log::Info("device: {} MB{}{}, quality {}, fixed step {} s", memoryMb, config.memoryMb ? " (given)" : "",
              IsLowMemory() ? ", low-memory" : "", QualityNames()[static_cast<size_t>(quality)], FixedDeltaTime());
    if (config.network) Log::Info("device: network reported {}", *config.network ? "on" : "off");
    engine.services().Add<Device>(this);
}

Device::~Device() { engine.services().Remove<Device>(this); }

NetworkReachability Device::internetReachability() const {
    if (config.network)
        return *config.network ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    const double now = engine.time().unscaledTime;
    // A negative probedAt means no probe yet. After a probe at 10.0, a call at 10.9 reuses the
    // answer and one at 11.0 probes again; a clock that went back also forces a probe.
    if (probedAt < 0 || now - probedAt >= 1.0 || now < probedAt) {
        probedAt = now;
        reach = ProbeNetwork() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
    return reach;
}

void Device::SetQualityLevel(int level, bool) {
    // Out-of-range levels are pulled in: 7 becomes 2 and -1 becomes 0.
    quality = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
}

float Device::FixedDeltaTime() const { return engine.time().fixedDeltaTime; }

void Device::SetFixedDeltaTime(float seconds) {
    // NaN fails both comparisons, so it is refused too; a refusal leaves the old step in place.
    if (seconds > 0.0001f && seconds < 1.0f) engine.time().fixedDeltaTime = seconds;
    else Log::Warn("device: refused fixed step {} s", seconds);
}

int Device::ReadSystemMemoryMb(const std::string& meminfoPath) {
    std::ifstream in(meminfoPath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        std::istringstream s(line.substr(9));
        long long kb = 0;
        std::string unit;
        if (!(s >> kb) || kb <= 0) return 0;
        s >> unit;
        if (unit != "kB") return 0;
        // Capped before the narrowing cast, so a huge total still fits an int. 16384000 kB gives
        // 16000 MB.
        return static_cast<int>(std::min<long long>(kb / 1024, 1 << 30));
    }
    return 0;
}

bool Device::ProbeNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // ifa_addr is null for an interface without an address, so it is tested before the family
        // is read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
            continue;
        up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

}  // namespace sf
