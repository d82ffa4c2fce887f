/*
 * Turns an absolute time into a loop index and a time within that loop, hands both to the derived
 * Apply, and fires callbacks on the way. Begin runs once before the first Apply, until Rewind
 * clears the flag. Finished is asked again after onStart, Apply and onUpdate, because each may
 * kill the tween.
 */
#include "engine/tween/TweenCore.hpp"

#include <cmath>
#include <limits>

namespace sf {

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(Duration()) * loops;
}

void TweenCore::Goto(double t) {
    if (Finished()) return;
    if (LinkDead()) {
        killed = true;
        return;
    }
    // A microsecond of slack so that float frame times summing to just under a
    // delay or duration do not cost a whole extra frame.
    constexpr double Slack = 1e-6;
    if (t + Slack < delay || !std::isfinite(t)) return;
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
        if (Finished()) return;
    }
    const double d = Duration();
    const double local = t > delay ? t - delay : 0.0;
    const int loopCount = loops < 1 && loops >= 0 ? 1 : loops;
    bool done = false;
    int loopIndex = 0;
    double within = d;
    // Endless tweens skip this test. With a duration of 2 and 3 loops, local 2.5 gives index 1 and
    // within 0.5 (1.5 when mirrored); local 6 finishes at index 2 with within 2.
    if (loopCount >= 0 && local + Slack >= d * loopCount) {
        loopIndex = loopCount - 1;
        done = true;
    } else if (d > 0) {
        loopIndex = static_cast<int>(std::floor(local / d));
        within = local - loopIndex * d;
    }
    const bool mirrored = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Apply(mirrored ? d - within : within, loopIndex);
    if (Finished()) return;
    if (onUpdate) onUpdate();
    if (done && !Finished()) {
        completed = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Rewind() {
    started = false;
    completed = false;
    elapsed = 0;
}

}  // namespace sf
