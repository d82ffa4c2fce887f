#pragma once
// A loaded scene: it owns its GameObjects (roots and children alike).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace sf {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    Engine& engine() const { return *owner; }

    // A new active object at the origin; with a parent it joins the parent's scene.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const {
        Compact();
        return objects;
    }
    std::vector<GameObject*> Roots() const;
    // First object with that name (roots first, then all), or null.
    GameObject* Find(std::string_view name) const;

private:
    friend class Engine;
    friend class SceneManager;
    friend class Transform;
    std::unique_ptr<GameObject> Take(GameObject& obj);
    void Put(std::unique_ptr<GameObject> obj);
    // Closes the gaps objects taken out left, keeping the creation order.
    void Compact() const;

    Engine* owner;
    std::string name;
    int buildIndex;
    // Take leaves an empty slot (a destroy of many objects stays linear); every read
    // of the list closes the gaps first.
    mutable std::vector<std::unique_ptr<GameObject>> objects;
    mutable size_t holes = 0;
};

}  // namespace sf
