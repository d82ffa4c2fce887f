#include "engine/core/Routine.hpp"

#include <exception>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace sf {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    const Time& t = p.scheduler->Clock();
    p.wait = kind;
    p.condition = std::move(condition);
    p.frame = t.frameCount;
    if (kind == WaitKind::Seconds) p.until = t.time + seconds;
    if (kind == WaitKind::RealSeconds) p.until = t.unscaledTime + seconds;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    auto st = state;
    WaitAwaiter{WaitKind::Until, 0, [st] { return st->done; }}.await_suspend(h);
}

WaitAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    return {WaitKind::Until, 0, [op] { return !op || op->isDone; }};
}

RoutineScheduler::~RoutineScheduler() {
    // Taken out first: a frame's locals may call back into the scheduler as they die.
    auto last = std::move(entries);
    entries.clear();
    for (auto& e : last) {
        e.state->done = true;
        if (e.handle) e.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    auto state = std::make_shared<RoutineState>();
    uint64_t id = nextId++;
    if (!h) { state->done = true; return {id, state}; }
    h.promise().scheduler = this;
    // Listed before its first step, so a first step that stops it, deactivates or
    // destroys its owner ends it like any later step would.
    if (owner) owner->hasRoutines = true;
    entries.push_back(Entry{h, owner, owner ? owner->Life() : nullptr, state, id});
    Step(entries.size() - 1);
    if (dirty && !resuming) Compact();
    return {id, state};
}

void RoutineScheduler::Stop(const RoutineHandle& rh) {
    for (auto& e : entries)
        if (e.id == rh.Id() && !e.stopped) { e.stopped = true; e.state->done = true; dirty = true; }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries)
        if (e.owner == owner && !e.stopped) { e.stopped = true; e.state->done = true; dirty = true; }
}

bool RoutineScheduler::Ready(Entry& e) const {
    auto& p = e.handle.promise();
    switch (p.wait) {
        case WaitKind::NextFrame: return time.frameCount > p.frame;
        case WaitKind::Seconds: return time.frameCount > p.frame && time.time + TimeEpsilon >= p.until;
        case WaitKind::RealSeconds: return time.frameCount > p.frame && time.unscaledTime + TimeEpsilon >= p.until;
        case WaitKind::Until: return p.condition();
        case WaitKind::EndOfFrame: return false;
        case WaitKind::None: return true;
    }
    return false;
}

void RoutineScheduler::Step(size_t i) {
    auto h = entries[i].handle;
    ++resuming;
    h.resume();
    --resuming;
    // Re-index: the body may have started routines and reallocated the list.
    if (h.done()) { entries[i].stopped = true; entries[i].state->done = true; dirty = true; }
}

void RoutineScheduler::ResumeFrame() {
    // Held for the whole walk: a wait condition may start or stop routines, and the
    // list must not be compacted under the loop.
    ++resuming;
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        // Index access: routines started while resuming are appended and may reallocate.
        if (entries[i].stopped) continue;
        if (OwnerGone(entries[i])) continue;
        if (entries[i].handle.promise().wait == WaitKind::EndOfFrame) continue;
        if (Ready(entries[i])) Step(i);
    }
    --resuming;
    if (dirty) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++resuming;
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries[i].stopped || entries[i].handle.promise().wait != WaitKind::EndOfFrame) continue;
        if (OwnerGone(entries[i])) continue;
        Step(i);
    }
    --resuming;
    if (dirty) Compact();
}

bool RoutineScheduler::OwnerGone(Entry& e) {
    if (!e.ownerLife || e.ownerLife->alive) return false;
    e.stopped = true;
    e.state->done = true;
    dirty = true;
    return true;
}

void RoutineScheduler::Compact() {
    if (resuming) return;  // a routine body is on the stack; never destroy frames under it
    std::vector<Routine::Handle> dead;
    std::erase_if(entries, [&](Entry& e) {
        if (!e.stopped) return false;
        dead.push_back(e.handle);
        return true;
    });
    dirty = false;
    // Destroying a frame runs its locals' destructors, which may start or stop routines.
    for (auto h : dead) h.destroy();
}

}  // namespace sf
