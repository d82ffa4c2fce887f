/*
 * Each builder call locks the weak pointer to the SequenceCore, forwards its arguments and returns
 * the same handle, so a chain on a handle whose core is gone does nothing. Tweens pass through
 * Adoptable first; a refused one is dropped without a report and the timeline stays as it was.
 */
#include "engine/tween/Sequence.hpp"

namespace sf {

namespace {

// A tween can play in one place only: a finished one or one already in a sequence is refused.
std::shared_ptr<TweenCore> Adoptable(const Tween& tween, const SequenceCore& into) {
    auto core = tween.Core();
    // The last test keeps a sequence from being added to itself; its item list would then hold a
    // shared_ptr to its own core.
    if (!core || core->Finished() || core->inSequence || core.get() == &into) return nullptr;
    return core;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = sequence.lock())
        if (auto c = Adoptable(tween, *s)) s->Append(std::move(c));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = sequence.lock())
        if (auto c = Adoptable(tween, *s)) s->Join(std::move(c));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto s = sequence.lock())
        if (auto c = Adoptable(tween, *s)) s->Insert(at, std::move(c));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = sequence.lock()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = sequence.lock()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto s = sequence.lock()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace sf
