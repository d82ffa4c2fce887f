/*
 * Owns a scene's objects in one list and lets them be created, found and moved between scenes.
 * Each object remembers its slot, so Take needs no search; it leaves a null gap that Compact later
 * closes. Code that walks the list must call Compact first.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace sf {

Scene::Scene(Engine& engine, std::string n, int index) : owner(&engine), name(std::move(n)), buildIndex(index) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objName, Transform* parent) {
    Scene& home = parent ? parent->gameObject().scene() : *this;
    // A child joins its parent's scene, even when this is called on another one.
    home.objects.push_back(std::make_unique<GameObject>(home, std::move(objName)));
    GameObject& obj = *home.objects.back();
    obj.sceneIndex = home.objects.size() - 1;
    if (parent) {
        obj.transform().parent = parent;
        parent->children.push_back(&obj.transform());
        obj.activeInHierarchy = parent->gameObject().ActiveInHierarchy();
    }
    return obj;
}

std::vector<GameObject*> Scene::Roots() const {
    Compact();
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->transform().Parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(std::string_view n) const {
    Compact();
    // Roots win over children of the same name, hence two passes.
    for (auto& o : objects)
        if (!o->transform().Parent() && o->name == n && !o->Destroyed()) return o.get();
    for (auto& o : objects)
        if (o->name == n && !o->Destroyed()) return o.get();
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Take(GameObject& obj) {
    size_t at = obj.sceneIndex;
    if (at >= objects.size() || objects[at].get() != &obj) {
        // Not where it was put: find it (a programming slip elsewhere, kept working).
        Compact();
        auto it = std::find_if(objects.begin(), objects.end(), [&](auto& p) { return p.get() == &obj; });
        at = static_cast<size_t>(it - objects.begin());
    }
    std::unique_ptr<GameObject> out = std::move(objects[at]);
    // Gaps keep the other objects' indexes valid. Taking B from [A, B, C] leaves [A, null, C] with
    // one hole; taking C then pops both end slots, leaving [A] and no holes.
    ++holes;
    // The last slot needs no gap.
    while (!objects.empty() && !objects.back()) {
        objects.pop_back();
        --holes;
    }
    return out;
}

void Scene::Put(std::unique_ptr<GameObject> obj) {
    obj->owner = this;
    obj->sceneIndex = objects.size();
    objects.push_back(std::move(obj));
}

void Scene::Compact() const {
    if (holes == 0) return;
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& p) { return !p; });
    // Closing gaps shifts later objects down, so their stored slots are rewritten; order is kept.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->sceneIndex = i;
    holes = 0;
}

}  // namespace sf
