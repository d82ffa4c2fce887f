#pragma once
// A scene object: name, tag, layer, active flag, a Transform and its components.
// Owned by its Scene; create objects with Scene::CreateObject or Instantiate, and
// destroy them with Destroy (deferred to the end of the frame).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentHooks.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace sf {

class Component;
class Scene;
class Engine;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return xform; }
    const Transform& transform() const { return xform; }
    Scene& scene() const { return *owner; }
    Engine& engine() const;
    const LifePtr& Life() const { return life; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool Destroyed() const { return !life->alive || destroyPending; }

    // Adds a component. On an active object outside a construction scope its
    // OnCreate (and OnEnable) run before this returns; otherwise when the scope
    // ends or the object first becomes active.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), HooksOf<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : xform.Children())
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &xform; t; t = t->Parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : xform.Children()) ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c, uint8_t hooks);
    void UpdateActiveInHierarchy();
    void CollectActivation(std::vector<GameObject*>& out);

    Scene* owner;
    size_t sceneIndex = 0;  // its place in owner's list, so leaving the scene needs no search
    Transform xform{*this};
    std::vector<std::unique_ptr<Component>> components;
    LifePtr life = std::make_shared<LifeToken>();
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
};

}  // namespace sf
