#pragma once
// A scene component that is its type's one instance: it stores itself when it is
// created and lives and dies with its object. GetInstance is null until one exists
// and again once it has been destroyed (the handle reads empty).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

template <class T>
class SingletonMono : public sf::Component {
public:
    static T* GetInstance() { return instance.Get(); }
    void OnCreate() override { instance = sf::Handle<T>(static_cast<T*>(this)); }

private:
    static inline sf::Handle<T> instance;
};

}  // namespace skyfang
