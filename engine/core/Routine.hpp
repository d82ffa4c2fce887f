#pragma once
// Routines: timed sequences written as C++20 coroutines and owned by a component.
//
//   Routine Blink() { for (;;) { Toggle(); co_await Wait(0.5f); } }
//   StartRoutine(Blink());
//
// Starting a routine runs its first step at once, before StartRoutine returns.
// A routine waits with co_await on Wait(seconds), WaitRealtime(seconds), NextFrame(),
// EndOfFrame(), WaitUntil(condition), WaitWhile(condition), an AsyncOperation or a
// RoutineHandle (another routine ending). Waiting routines resume after the frame's
// per-frame updates (end-of-frame waits at the end of the frame). A routine ends when
// its body returns, when it is stopped, or when its owner is destroyed or its object
// deactivated; an ended routine never resumes. Exceptions escaping a routine are
// logged and end that routine only.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"

namespace sf {

class Component;
class RoutineScheduler;
struct AsyncOperation;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame };

struct RoutineState {
    bool done = false;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;          // Seconds / RealSeconds: wake time
        uint64_t frame = 0;        // NextFrame: frame it was suspended in
        std::function<bool()> condition;
        RoutineScheduler* scheduler = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (handle) handle.destroy(); handle = o.handle; o.handle = nullptr; }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { if (handle) handle.destroy(); }
    Handle Release() { auto h = handle; handle = nullptr; return h; }
    bool Valid() const { return handle != nullptr; }

private:
    Handle handle;
};

// Refers to a started routine; reads Done() once it has ended for any reason.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint64_t id_, std::shared_ptr<RoutineState> st) : id(id_), state(std::move(st)) {}
    bool Done() const { return !state || state->done; }
    bool Valid() const { return state != nullptr; }
    uint64_t Id() const { return id; }
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    uint64_t id = 0;
    std::shared_ptr<RoutineState> state;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Wait game (scaled) seconds; a wait of 0 or less still lasts until the next frame.
inline WaitAwaiter Wait(float seconds) { return {WaitKind::Seconds, seconds, nullptr}; }
inline WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::RealSeconds, seconds, nullptr}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, nullptr}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, nullptr}; }
inline WaitAwaiter WaitUntil(std::function<bool()> c) { return {WaitKind::Until, 0, std::move(c)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> c) {
    return {WaitKind::Until, 0, [c = std::move(c)] { return !c(); }};
}
WaitAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& op);

class Time;

// Owns every running routine of one engine.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. A null owner means the routine belongs to the engine.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& h);
    void StopAll(const Component* owner);
    // Resume every routine whose wait is over (frame phase after Update).
    void ResumeFrame();
    // Resume routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    size_t Count() const { return entries.size(); }
    const Time& Clock() const { return time; }

private:
    struct Entry {
        Routine::Handle handle;
        const Component* owner;
        LifePtr ownerLife;
        std::shared_ptr<RoutineState> state;
        uint64_t id;
        bool stopped = false;
    };
    bool Ready(Entry& e) const;
    bool OwnerGone(Entry& e);
    void Step(size_t index);
    void Compact();

    const Time& time;
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int resuming = 0;
    bool dirty = false;
};

}  // namespace sf
