#include "engine/core/GameObject.hpp"

#include "engine/core/Engine.hpp"

namespace sf {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), owner(&scene) {}

GameObject::~GameObject() { life->alive = false; }

Engine& GameObject::engine() const { return owner->engine(); }

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner = this;
    components.push_back(std::move(c));
    engine().Register(ref);
    if (activeInHierarchy) engine().Activate(ref);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    bool now = activeSelf && (!xform.parent || xform.parent->gameObject().activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    Engine& e = engine();
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        if (now) e.Activate(*components[i]);
        else e.Deactivate(*components[i]);
    }
    for (size_t i = 0; i < xform.children.size(); ++i) xform.children[i]->gameObject().UpdateActiveInHierarchy();
}

}  // namespace sf
