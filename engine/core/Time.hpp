#pragma once
// Frame time. The loop feeds real frame time (clamped to maximumDeltaTime) or, in
// fixed-step mode, a constant step, so runs with one seed are identical. Game code
// reads time only from here, never from the wall clock.
#include <cstdint>

namespace sf {

// Frame times are floats summed into doubles: "after 0.1 s" at 0.02 s steps must land
// on the fifth step, not one frame late, so time tests allow this much slack.
inline constexpr double TimeEpsilon = 1e-6;

class Time {
public:
    float deltaTime = 0;          // scaled; during the physics phase equals fixedDeltaTime
    float unscaledDeltaTime = 0;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace sf
