/*
 * Creates a hidden crown under this object, shows or hides it on the owner's IsTheBest event, and
 * turns it every frame.
 */
#include "game/arena/abilities/Corona.hpp"

#include "engine/core/Engine.hpp"
#include "game/arena/bots/Bot.hpp"

namespace skyfang {

void Corona::Initialization() {
    // If no copy is made, the handle stays empty and SetCorona and Update do nothing.
    if (sf::GameObject* copy = engine().Instantiate(coronaPrefab, &transform())) {
        corona = copy;
        copy->SetActive(false);
    }
    if (Bot* owner = Owner()) owner->IsTheBest().Add(this, &Corona::SetCorona);
}

void Corona::OnDestroy() {
    if (Bot* owner = Owner()) owner->IsTheBest().Remove(this, &Corona::SetCorona);
}

void Corona::SetCorona(bool active) {
    if (auto* c = corona.Get()) c->SetActive(active);
}

void Corona::Update() {
    // A fixed step per frame, as the crown always turned.
    if (auto* c = corona.Get()) {
        sf::Transform& t = c->transform();
        // Normalizing keeps rounding errors from building up over many small turns.
        t.localRotation = (t.localRotation * sf::Quat::AxisAngle({0, 0, 1}, speed)).Normalized();
    }
}

}  // namespace skyfang
