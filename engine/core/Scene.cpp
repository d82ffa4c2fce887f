#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace sf {

Scene::Scene(Engine& engine, std::string n, int index) : owner(&engine), name(std::move(n)), buildIndex(index) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objName, Transform* parent) {
    Scene& home = parent ? parent->gameObject().scene() : *this;
    home.objects.push_back(std::make_unique<GameObject>(home, std::move(objName)));
    GameObject& obj = *home.objects.back();
    if (parent) {
        obj.transform().parent = parent;
        parent->children.push_back(&obj.transform());
        obj.activeInHierarchy = parent->gameObject().ActiveInHierarchy();
    }
    return obj;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->transform().Parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(std::string_view n) const {
    for (auto& o : objects)
        if (!o->transform().Parent() && o->name == n && !o->Destroyed()) return o.get();
    for (auto& o : objects)
        if (o->name == n && !o->Destroyed()) return o.get();
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Take(GameObject& obj) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](auto& p) { return p.get() == &obj; });
    std::unique_ptr<GameObject> out = std::move(*it);
    objects.erase(it);
    return out;
}

void Scene::Put(std::unique_ptr<GameObject> obj) {
    obj->owner = this;
    objects.push_back(std::move(obj));
}

}  // namespace sf
