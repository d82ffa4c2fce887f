/*
 * Creates tweens and advances them once a frame from two lists. While Update loops over the active
 * list, Add puts new cores in the incoming one, which is merged when the loop is over. Killing
 * only marks a core as finished; Update drops such cores, and those taken over by a sequence,
 * after its loop. Kill and ActiveCount therefore look through both lists and skip finished or
 * sequenced cores.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace sf {

namespace {

// A tween of nothing: waits its delay, then completes.
class EmptyTween : public TweenCore {
public:
    // Zero length makes Goto's end test pass on the first call that gets past the delay.
    double Duration() const override { return 0; }

protected:
    void Apply(double, int) override {}
};

}  // namespace

Tweens::Tweens(Engine& e) : engine(e) { engine.services().Add<Tweens>(this); }

Tweens::~Tweens() { engine.services().Remove<Tweens>(this); }

template <class T>
Tween Tweens::Add(std::shared_ptr<T> core) {
    // Update compares this stamp with the current frame and leaves the core alone until the next
    // one.
    core->createdFrame = engine.time().frameCount;
    (updating ? incoming : active).push_back(core);
    return Tween(core);
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Add(std::make_shared<ValueTween<float>>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Add(std::make_shared<ValueTween<Vec2>>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Add(std::make_shared<ValueTween<Vec3>>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Add(std::make_shared<ValueTween<Color>>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    // Tween the alpha alone so that a colour changed meanwhile by the game is kept.
    auto getAlpha = [get] { return get ? get().a : 1.0f; };
    // The colour is read again at each step, so only its alpha is replaced.
    auto setAlpha = [get, set](float a) {
        if (get && set) set(get().WithAlpha(a));
    };
    return To(getAlpha, setAlpha, alpha, duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
    auto core = std::make_shared<EmptyTween>();
    core->delay = delay > 0 ? delay : 0;
    core->onComplete = std::move(callback);
    return Add(core);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Add(core);
    return Sequence(core);
}

int Tweens::Kill(const void* id, bool complete) {
    int n = 0;
    for (auto* list : {&active, &incoming})
        for (size_t i = 0; i < list->size(); ++i) {
            // The index and the held copy keep this loop valid if a callback run by the kill adds
            // tweens to the list. A null id matches the cores whose id was left at its default.
            auto core = (*list)[i];
            if (core->id != id || core->Finished() || core->inSequence) continue;
            Tween(core).Kill(complete);
            ++n;
        }
    return n;
}

void Tweens::KillAll() {
    // Sets the flag alone, so no callbacks run and the lists keep their length, even when called
    // from inside Update's loop.
    for (auto* list : {&active, &incoming})
        for (auto& core : *list) core->killed = true;
}

size_t Tweens::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&active, &incoming})
        for (auto& core : *list)
            if (!core->Finished() && !core->inSequence) ++n;
    return n;
}

void Tweens::Update(Engine& e, float dt) {
    const Time& time = e.time();
    updating = true;
    for (size_t i = 0; i < active.size(); ++i) {
        auto core = active[i];  // a copy: callbacks may kill it or make new tweens
        if (core->Finished() || core->inSequence || core->paused) continue;
        // Time that passed before the tween existed must not count towards it.
        if (core->createdFrame == time.frameCount) continue;
        core->elapsed += core->unscaled ? time.unscaledDeltaTime : dt;
        core->Goto(core->elapsed);
    }
    updating = false;
    // Runs before the merge, so a core killed while still incoming stays until the next Update,
    // where the Finished test skips it and this line removes it.
    std::erase_if(active, [](const auto& c) { return c->Finished() || c->inSequence; });
    active.insert(active.end(), incoming.begin(), incoming.end());
    incoming.clear();
}

}  // namespace sf
