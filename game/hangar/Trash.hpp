#pragma once
// The hangar's trash: an interface element a dragon is dropped on to throw it away.
// ItsRubbish follows the pointer over its area; the lid opens while a dragon is dragged
// over it ("Open") and one of two reject animations ("Reject0", "Reject1") plays when a
// dragon is dropped on it, cleared 0.5 s later. The dragon does the throwing away.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf { class Animator; }

namespace skyfang {

class Trash : public sf::Component, public sf::PointerHandler {
public:
    bool ItsRubbish = false;
    sf::Handle<sf::Animator> animator;  // found among the children at start

    void TrashOpen();
    void TrashClose();
    void TrashReject();
    int RejectCount() const { return rejects; }

    void OnStart() override;
    void OnPointerEnter(sf::PointerEvent&) override { ItsRubbish = true; }
    void OnPointerExit(sf::PointerEvent&) override { ItsRubbish = false; }

private:
    sf::Routine TrashReset();
    int rejects = 0;
};

}  // namespace skyfang
