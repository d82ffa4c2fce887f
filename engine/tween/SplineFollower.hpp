#pragma once
// Moves its object along a SplineComputer at followSpeed units per second (a
// negative speed goes back), every frame in Update. At the end of the path it
// raises onEndReached with the percent reached (1 going forward, 0 going back),
// once per lap, and then stops (Default), starts the next lap (Loop) or turns back
// (PingPong). Restart(p) puts it at p and sets it going again.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {

class SplineComputer;

class SplineFollower : public Component {
public:
    enum class Wrap { Default, Loop, PingPong };

    float followSpeed = 1.0f;
    Wrap wrapMode = Wrap::Default;
    bool follow = true;
    bool applyRotation = true;  // face along the path

    Event<double> onEndReached;
    Event<double> onBeginningReached;

    void SetSpline(SplineComputer* spline);
    SplineComputer* Spline() const { return spline.Get(); }
    void Restart(double percent = 0);
    void SetPercent(double percent);
    double Percent() const { return percent; }

    void OnStart() override;
    void Update() override;

private:
    void Apply();
    void Advance(float distance);

    Handle<SplineComputer> spline;
    double percent = 0;
    uint32_t placements = 0;  // bumped by SetPercent, so a handler's Restart is seen
    bool stopped = false;
};

}  // namespace sf
