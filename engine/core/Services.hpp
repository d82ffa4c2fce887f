#pragma once
// Engine services by type: physics world, renderer, input, audio, ... register
// themselves with the engine that owns the scenes, and components reach them through
// engine().Get<T>(). There is no global instance.
#include <cstddef>
#include <vector>

namespace sf {

class Services {
public:
    template <class T>
    void Add(T* service) {
        auto i = Index<T>();
        if (slots.size() <= i) slots.resize(i + 1, nullptr);
        slots[i] = service;
    }
    template <class T>
    void Remove(T* service) {
        auto i = Index<T>();
        if (i < slots.size() && slots[i] == service) slots[i] = nullptr;
    }
    template <class T>
    T* Get() const {
        auto i = Index<T>();
        return i < slots.size() ? static_cast<T*>(slots[i]) : nullptr;
    }

private:
    static size_t Next() {
        static size_t n = 0;
        return n++;
    }
    template <class T>
    static size_t Index() {
        static const size_t i = Next();
        return i;
    }
    std::vector<void*> slots;
};

}  // namespace sf
