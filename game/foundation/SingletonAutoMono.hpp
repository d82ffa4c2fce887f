#pragma once
// A component made on first use: GetInstance creates an object named after T (its
// unqualified type name), keeps it across scene loads and adds a T to it. A later call
// on the same engine returns the same component while it lives.
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

std::string ShortTypeName(const char* mangled);

template <class T>
class SingletonAutoMono : public sf::Component {
public:
    static T* GetInstance(sf::Engine& engine) {
        if (T* t = instance.Get(); t && &t->engine() == &engine) return t;
        auto& obj = engine.scenes().PersistentScene().CreateObject(ShortTypeName(typeid(T).name()));
        instance = sf::Handle<T>(&obj.template AddComponent<T>());
        return instance.Get();
    }

private:
    static inline sf::Handle<T> instance;
};

}  // namespace skyfang
