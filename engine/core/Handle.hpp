#pragma once
// Weak handles: a Handle<T> to an object or component reads empty once its target
// has been destroyed (at the end of the frame it was destroyed in), so "if it still
// exists" is one honest test. The life token is shared by the target and its handles;
// checking it costs no atomic operation.
#include <memory>

namespace sf {

struct LifeToken {
    bool alive = true;
};
using LifePtr = std::shared_ptr<LifeToken>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr(target), life(target ? target->Life() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { ptr = nullptr; life.reset(); }

private:
    T* ptr = nullptr;
    LifePtr life;
};

}  // namespace sf
