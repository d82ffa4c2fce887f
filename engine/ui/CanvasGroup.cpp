/*
 * Answers for a single object by walking from it up to the root and skipping disabled groups. A
 * group that ignores its parents ends the walk, but only after its own setting has counted.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"

namespace sf {

float GroupAlpha(const GameObject& obj) {
    float a = 1;
    for (const Transform* t = &obj.transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // Alphas 0.5 here and 0.4 on the parent give 0.2.
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    return a;
}

bool GroupsAllowInteraction(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

}  // namespace sf
