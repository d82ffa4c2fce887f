#pragma once
// Object templates ("prefabs" and models): named factories that build an object tree.
// Instantiate calls the factory inside a construction scope, so the tree's OnCreate
// hooks run once the whole tree exists; the copy's root carries the template's name
// and sits under the parent given (at the world position given, if any).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class GameObject;
class Scene;
class Transform;

using TemplateFactory = std::function<GameObject&(Scene&, Transform* parent)>;

class Templates {
public:
    void Register(const std::string& name, TemplateFactory factory);
    bool Has(const std::string& name) const { return table.count(name) != 0; }
    // Null (and logged) for an unknown template.
    GameObject* Instantiate(const std::string& name, Scene& scene, Transform* parent = nullptr) const;
    GameObject* Instantiate(const std::string& name, Scene& scene, Vec3 position, Quat rotation,
                            Transform* parent = nullptr) const;
    std::vector<std::string> Names() const;

private:
    GameObject* Build(const std::string& name, Scene& scene, Transform* parent,
                      const std::function<void(GameObject&)>& place) const;
    std::map<std::string, TemplateFactory> table;
};

}  // namespace sf
