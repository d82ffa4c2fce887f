#pragma once
// Multicast events. Handlers are added and removed by identity (object + member
// function) or through a Subscription token that removes its handler when the token
// dies. Adding or removing handlers while the event is raised is safe: handlers added
// during a raise are first called by the next raise, a handler removed during a raise
// is not called again. A handler whose object (a Component or GameObject) has been
// destroyed is skipped and dropped. A handler may even destroy the event itself.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.hpp"

namespace sf {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> remover) : remove(std::move(remover)) {}
    Subscription(Subscription&& o) noexcept : remove(std::move(o.remove)) { o.remove = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) { Reset(); remove = std::move(o.remove); o.remove = nullptr; }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (remove) { auto r = std::move(remove); remove = nullptr; r(); }
    }
    // Keep the handler for the event's whole life.
    void Release() { remove = nullptr; }

private:
    std::function<void()> remove;
};

template <class... Args>
class Event {
    using Key = std::array<unsigned char, 16>;
    struct Slot {
        uint64_t id;
        const void* object;
        Key method;
        std::function<void(Args...)> fn;
        LifePtr life;  // empty when the handler has no owner to watch
        bool dead = false;
    };
    struct State {
        std::vector<Slot> slots;
        int raising = 0;
        bool dirty = false;
        uint64_t nextId = 1;
        void Kill(size_t i) {
            slots[i].dead = true;
            if (raising) dirty = true;
            else slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.dead; });
            dirty = false;
        }
    };

public:
    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The method may belong to a base class of the object's type (a handler inherited
    // from a shared base); remove with the same object and method.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Add(T* object, void (C::*method)(Args...)) {
        Push(object, KeyOf(method), [object, method](Args... a) { (object->*method)(a...); }, LifeOf(object));
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Remove(T* object, void (C::*method)(Args...)) {
        Key k = KeyOf(method);
        auto& s = *state;
        for (size_t i = 0; i < s.slots.size(); ++i)
            if (!s.slots[i].dead && s.slots[i].object == object && s.slots[i].method == k) { s.Kill(i); return; }
    }
    // A handler owned by the returned token.
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> fn) {
        uint64_t id = Push(nullptr, Key{}, std::move(fn), nullptr);
        std::weak_ptr<State> weak = state;
        return Subscription([weak, id] {
            if (auto s = weak.lock())
                for (size_t i = 0; i < s->slots.size(); ++i)
                    if (s->slots[i].id == id && !s->slots[i].dead) { s->Kill(i); return; }
        });
    }
    // A handler that lives as long as owner (a Component or GameObject).
    template <class Owner>
    void Subscribe(Owner& owner, std::function<void(Args...)> fn) {
        Push(&owner, Key{}, std::move(fn), owner.Life());
    }

    void Raise(Args... args) {
        // Held for the raise: a handler may destroy the object that owns this event.
        const std::shared_ptr<State> keep = state;
        State& s = *keep;
        ++s.raising;
        const size_t n = s.slots.size();
        for (size_t i = 0; i < n; ++i) {
            if (s.slots[i].dead) continue;
            if (s.slots[i].life && !s.slots[i].life->alive) { s.slots[i].dead = true; s.dirty = true; continue; }
            s.slots[i].fn(args...);
        }
        if (--s.raising == 0 && s.dirty) s.Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    bool HasSubscribers() const {
        for (auto& sl : state->slots)
            if (!sl.dead && (!sl.life || sl.life->alive)) return true;
        return false;
    }
    size_t Count() const { return state->slots.size(); }
    void Clear() {
        for (size_t i = state->slots.size(); i-- > 0;) state->Kill(i);
    }

private:
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    template <class T>
    static LifePtr LifeOf(T* object) {
        if constexpr (requires { object->Life(); }) return object->Life();
        else return nullptr;
    }
    uint64_t Push(const void* object, Key k, std::function<void(Args...)> fn, LifePtr life) {
        auto& s = *state;
        uint64_t id = s.nextId++;
        s.slots.push_back(Slot{id, object, k, std::move(fn), std::move(life)});
        return id;
    }
    std::shared_ptr<State> state;
};

}  // namespace sf
