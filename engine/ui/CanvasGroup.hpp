#pragma once
// Fades and switches off a whole subtree of UI: alpha multiplies every element
// below it, interactable false makes its selectables inert, and blocksRaycasts false
// lets the pointer pass through its elements to whatever lies below.
#include "engine/core/Component.hpp"
#include "engine/ui/UiKinds.hpp"

namespace sf {

class CanvasGroup : public Component {
public:
    CanvasGroup() { AddKindBits(UiKind::CanvasGroup); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The product of the alphas of every enabled group on obj and its parents.
float GroupAlpha(const GameObject& obj);
// False when a group on obj or a parent is not interactable.
bool GroupsAllowInteraction(const GameObject& obj);

}  // namespace sf
