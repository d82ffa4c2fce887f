/*
 * Adds a drawable to Graphics when it is enabled and removes it when disabled, doing nothing if
 * the engine has no Graphics.
 */
#include "engine/render/WorldDrawable.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Graphics.hpp"

namespace sf {

void WorldDrawable::OnEnable() {
    if (auto* g = engine().Get<Graphics>()) g->AddDrawable(this);
}

void WorldDrawable::OnDisable() {
    if (auto* g = engine().Get<Graphics>()) g->RemoveDrawable(this);
}

const Animator* WorldDrawable::FindAnimator() const { return GetComponentInParent<Animator>(); }

}  // namespace sf
