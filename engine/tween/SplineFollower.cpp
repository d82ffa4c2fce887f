/*
 * Keeps the object's place as a percent of the path and moves it in two steps each frame: Advance
 * turns the distance into a share of the length and settles any ends passed, then Apply samples
 * the spline and writes the transform. Without a spline or points the transform is left alone.
 */
#include "engine/tween/SplineFollower.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/tween/SplineComputer.hpp"

namespace sf {

void SplineFollower::SetSpline(SplineComputer* s) {
    spline = s;
    Apply();
}

void SplineFollower::Restart(double p) {
    stopped = false;
    follow = true;
    SetPercent(p);
}

// This leaves stopped as it is, so a follower halted at an end moves on only after Restart.
void SplineFollower::SetPercent(double p) {
    ++placements;
    percent = std::clamp(p, 0.0, 1.0);
    Apply();
}

void SplineFollower::OnStart() { Apply(); }

void SplineFollower::Update() {
    if (!follow || stopped || !spline) return;
    Advance(followSpeed * engine().time().deltaTime);
    Apply();
}

void SplineFollower::Advance(float distance) {
    SplineComputer* s = spline.Get();
    const float length = s->Length();
    if (length <= 0 || distance == 0) return;
    double next = percent + distance / length;
    // A fast follower on a short path may pass several ends in one frame.
    for (int guard = 0; guard < 64 && (next > 1.0 || next < 0.0); ++guard) {
        // Landing exactly on 1 or 0 raises nothing; the event comes with the step that goes beyond
        // it.
        const bool atEnd = next > 1.0;
        const uint32_t before = placements;
        (atEnd ? onEndReached : onBeginningReached).Raise(atEnd ? 1.0 : 0.0);
        // A handler may have restarted, stopped or re-pathed it: that wins.
        if (!spline || !follow || placements != before) return;
        // At next = 1.3, Loop carries on from 0.3, while PingPong reflects to 0.7 and reverses
        // followSpeed.
        switch (wrapMode) {
            case Wrap::Default:
                percent = atEnd ? 1.0 : 0.0;
                stopped = true;
                return;
            case Wrap::Loop: next = atEnd ? next - 1.0 : next + 1.0; break;
            case Wrap::PingPong:
                next = atEnd ? 2.0 - next : -next;
                followSpeed = -followSpeed;
                break;
        }
    }
    percent = std::clamp(next, 0.0, 1.0);
}

void SplineFollower::Apply() {
    SplineComputer* s = spline.Get();
    if (!s || s->Points().empty()) return;
    const SplineSample sample = s->Evaluate(percent);
    transform().SetPosition(sample.position);
    if (applyRotation) transform().SetRotation(Quat::LookRotation(sample.forward));
}

}  // namespace sf
