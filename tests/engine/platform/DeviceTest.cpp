/*
 * Checks how a device turns its memory size and network state into the values the game runs on.
 * Memory comes from an override or from the system's meminfo text, and it selects the quality
 * level and the fixed time step, which the device writes into the engine's clock on construction.
 * Later changes go through setters that keep the values usable.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/Device.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;

TEST(Device, MemoryOverrideDecidesTheDeviceClass) {
    struct Case { int mb; bool low; int quality; float step; };
    // The cases sit on both sides of the limit: 4999 MB is still low memory with quality 0, and
    // 5000 MB already gets quality 2 and the step of 0.02.
    for (Case c : {Case{4000, true, 0, 0.019f}, Case{4999, true, 0, 0.019f}, Case{5000, false, 2, 0.02f},
                   Case{16000, false, 2, 0.02f}}) {
        Engine engine;
        Device device(engine, DeviceConfig{c.mb, std::nullopt});
        EXPECT_EQ(device.systemMemorySize(), c.mb);
        EXPECT_EQ(device.IsLowMemory(), c.low) << c.mb;
        EXPECT_EQ(device.QualityLevel(), c.quality) << c.mb;
        EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, c.step) << c.mb;
        // Nothing here registers the device, so its constructor must have done so.
        EXPECT_EQ(engine.Get<Device>(), &device);
    }
}

TEST(Device, NetworkOverrideChangesReachability) {
    Engine engine;
    Device off(engine, DeviceConfig{8000, false});
    EXPECT_EQ(off.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(off.HasNetwork());
    // A second device on the same engine while the first is alive; it answers from its own
    // override.
    Device on(engine, DeviceConfig{8000, true});
    EXPECT_EQ(on.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(Device, SystemMemoryIsReadFromMeminfo) {
    sftest::TempDir dir;
    struct Case { const char* text; int mb; };
    // 24680644 kB divided by 1024 is 24102.19, cut down to 24102. A missing MemTotal, a value that
    // isn't a number and a unit other than kB each give 0.
    for (Case c : {Case{"MemTotal:       24680644 kB\nMemFree: 1 kB\n", 24102}, Case{"MemFree: 1 kB\n", 0},
                   Case{"MemTotal: lots\n", 0}, Case{"MemTotal: 5120000 MB\n", 0}}) {
        // Opening the stream empties the file left by the previous case, and the temporary closes
        // it before it is read.
        std::ofstream(dir / "meminfo") << c.text;
        EXPECT_EQ(Device::ReadSystemMemoryMb((dir / "meminfo").string()), c.mb) << c.text;
    }
    EXPECT_EQ(Device::ReadSystemMemoryMb((dir / "missing").string()), 0);
    EXPECT_GT(Device::ReadSystemMemoryMb(), 0) << "this machine has a /proc/meminfo";
    Engine engine;
    Device real(engine);
    EXPECT_EQ(real.systemMemorySize(), Device::ReadSystemMemoryMb());
}

TEST(Device, QualityAndFixedStepStayInRange) {
    Engine engine;
    Device device(engine, DeviceConfig{8000, true});
    // Levels are clamped to the range 0 to 2, so 9 becomes 2 and -3 becomes 0.
    device.SetQualityLevel(9);
    EXPECT_EQ(device.QualityLevel(), 2);
    device.SetQualityLevel(-3);
    EXPECT_EQ(device.QualityLevel(), 0);
    // A step of zero doesn't take hold: the value stays at 0.02, which an 8000 MB device starts
    // with.
    device.SetFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(device.FixedDeltaTime(), 0.02f);
    device.SetFixedDeltaTime(0.019f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.019f);
}

}  // namespace
