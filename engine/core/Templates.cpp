/*
 * Looks up a named factory and runs it to build an object tree; both Instantiate overloads go
 * through Build, one of them passing a callback that places the root.
 */
#include "engine/core/Templates.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {

void Templates::Register(const std::string& name, TemplateFactory factory) { table[name] = std::move(factory); }

GameObject* Templates::Build(const std::string& name, Scene& scene, Transform* parent,
                             const std::function<void(GameObject&)>& place) const {
    auto it = table.find(name);
    if (it == table.end()) {
        Log::Error("template '{}' is not registered", name);
        return nullptr;
    }
    Engine& e = scene.engine();
    // The scope must be closed on both ways out, hence the EndConstruction in the catch block
    // before the rethrow.
    e.BeginConstruction();
    GameObject* obj = nullptr;
    try {
        obj = &it->second(scene, parent);
        obj->name = name;
        // The copy belongs under the parent asked for, whatever the factory did.
        if (parent && obj->transform().Parent() != parent) obj->transform().SetParent(parent, false);
        // Placing comes after the parent is set, since reparenting later could change the world
        // position, and before the scope closes, so OnCreate hooks already see the final place.
        if (place) place(*obj);
    } catch (...) {
        e.EndConstruction();
        throw;
    }
    e.EndConstruction();
    return obj;
}

GameObject* Templates::Instantiate(const std::string& name, Scene& scene, Transform* parent) const {
    return Build(name, scene, parent, nullptr);
}

GameObject* Templates::Instantiate(const std::string& name, Scene& scene, Vec3 position, Quat rotation,
                                   Transform* parent) const {
    return Build(name, scene, parent, [&](GameObject& obj) {
        obj.transform().SetPosition(position);
        obj.transform().SetRotation(rotation);
    });
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : table) out.push_back(k);
    return out;
}

}  // namespace sf
