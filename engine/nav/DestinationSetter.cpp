/*
 * On each Update, passes the followed object's current position to the NavAgent on the same
 * object; NavAgent::SetDestination decides whether the move is big enough for a new path.
 */
#include "engine/nav/DestinationSetter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/nav/NavAgent.hpp"

namespace sf {

void DestinationSetter::SetTarget(Transform* t) { target = t ? Handle<GameObject>(t->gameObject()) : nullptr; }

Transform* DestinationSetter::Target() const {
    GameObject* obj = target.Get();
    return obj ? &obj->transform() : nullptr;
}

void DestinationSetter::Update() {
    Transform* t = Target();
    if (!t) return;
    if (auto* agent = GetComponent<NavAgent>()) agent->SetDestination(t->Position());
}

}  // namespace sf
