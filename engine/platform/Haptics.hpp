#pragma once
// The phone's short vibration, on the desktop: a 30 ms rumble of the connected
// gamepad (through Input's rumble, which the window backend drives), else nothing.
// The constructor adds Haptics to the engine's services.
#include <cstdint>

namespace sf {

class Engine;

class Haptics {
public:
    static constexpr int DurationMs = 30;
    static constexpr float Strength = 0.75f;

    explicit Haptics(Engine& engine);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // True when a gamepad was asked to rumble.
    bool Vibrate();
    uint64_t Count() const { return count; }  // vibrations asked for, with or without a gamepad

private:
    Engine& engine;
    uint64_t count = 0;
};

}  // namespace sf
