#pragma once
// The state every tween and sequence shares: timing, loops, callbacks and the life
// it is linked to. Owned by Tweens (or by the Sequence it was added to) through
// shared_ptr; game code holds a Tween or Sequence handle instead.
#include <cstdint>
#include <functional>

#include "engine/core/Handle.hpp"
#include "engine/tween/Ease.hpp"

namespace sf {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // One loop, without the delay.
    virtual double Duration() const = 0;
    // Delay plus every loop; infinite for endless loops.
    double TotalDuration() const;

    // Moves to t seconds after the tween was started (delay included) and applies
    // the state there. Fires start, update and complete callbacks as they fall due.
    // A tween whose linked object died is killed instead, without callbacks.
    void Goto(double t);
    // Back to the state before its first Goto (for sequences that loop).
    virtual void Rewind();
    bool LinkDead() const { return linked && !(link && link->alive); }
    bool Finished() const { return completed || killed; }

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool linked = false;
    LifePtr link;
    const void* id = nullptr;
    std::function<void()> onStart, onUpdate, onComplete;

    double elapsed = 0;
    uint64_t createdFrame = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool inSequence = false;

protected:
    virtual void Begin() {}
    // Applies the state at time within the current loop (already mirrored for yoyo).
    virtual void Apply(double within, int loopIndex) = 0;
};

}  // namespace sf
