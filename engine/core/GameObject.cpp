#include "engine/core/GameObject.hpp"

#include "engine/core/Engine.hpp"

namespace sf {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), owner(&scene) {}

GameObject::~GameObject() { life->alive = false; }

Engine& GameObject::engine() const { return owner->engine(); }

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    Component& ref = *c;
    ref.owner = this;
    ref.hookBits = hooks;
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
    // Every flag of the subtree first, then the hooks (parents before children), so a
    // parent's OnEnable already finds its children active.
    std::vector<GameObject*> changed;
    CollectActivation(changed);
    if (changed.empty()) return;
    Engine& e = engine();
    for (GameObject* g : changed) {
        // Index loop: a hook may add components. A hook may also have switched g
        // again; its own update then did the work, and this call changes nothing.
        for (size_t i = 0; i < g->components.size(); ++i) {
            if (g->activeInHierarchy) e.Activate(*g->components[i]);
            else e.Deactivate(*g->components[i]);
        }
    }
}

void GameObject::CollectActivation(std::vector<GameObject*>& out) {
    bool now = activeSelf && (!xform.parent || xform.parent->gameObject().activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    out.push_back(this);
    for (auto* ch : xform.children) ch->gameObject().CollectActivation(out);
}

}  // namespace sf
