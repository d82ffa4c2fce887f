/*
 * Implements the handle as short accesses to a core it does not own. Each call locks the weak
 * pointer, acts only if the core still exists, and the setters return the handle so that calls
 * chain. Settings are plain fields written on the core, and stopping just sets a flag there.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace sf {

Tween& Tween::SetEase(Ease e) {
    if (auto c = Core()) c->ease = e;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays, and NaN, become 0.
    if (auto c = Core()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Core()) {
        // Negative counts are all stored as -1, the endless case.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto c = Core()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(const GameObject& owner) { return SetLink(owner.Life()); }
Tween& Tween::SetLink(const Component& owner) { return SetLink(owner.Life()); }

Tween& Tween::SetLink(const LifePtr& life) {
    if (auto c = Core()) {
        c->linked = true;
        c->link = life;
    }
    return *this;
}

Tween& Tween::SetId(const void* id) {
    if (auto c = Core()) c->id = id;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> cb) {
    if (auto c = Core()) c->onStart = std::move(cb);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> cb) {
    if (auto c = Core()) c->onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> cb) {
    if (auto c = Core()) c->onComplete = std::move(cb);
    return *this;
}

Tween& Tween::Pause() {
    if (auto c = Core()) c->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (auto c = Core()) c->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = Core();
    if (!c || c->Finished()) return;
    // An endless tween has no end to jump to, so it is only stopped. The local c keeps the core
    // alive while Goto runs callbacks, and killed is set after the jump.
    if (complete && c->loops >= 0) c->Goto(c->TotalDuration());
    c->killed = true;
}

bool Tween::IsActive() const {
    auto c = Core();
    return c && !c->Finished();
}

bool Tween::IsPlaying() const {
    auto c = Core();
    return c && !c->Finished() && !c->paused && c->started;
}

bool Tween::IsComplete() const {
    auto c = Core();
    // Once the core has been freed this returns false, even for a tween that completed.
    return c && c->completed;
}

double Tween::Duration(bool includeLoops) const {
    auto c = Core();
    if (!c) return 0;
    return includeLoops ? c->TotalDuration() : c->Duration();
}

double Tween::Elapsed() const {
    auto c = Core();
    return c ? c->elapsed : 0;
}

}  // namespace sf
