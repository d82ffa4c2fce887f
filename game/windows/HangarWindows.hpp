#pragma once
// The hangar's window queue (one per hangar scene, on an object that stays active):
// each frame, when no ModalWindow is open and the loading cover is gone, it opens the
// next queued window. The hangar's builder makes it the scene's queue
// (WindowStack::queue); without one, Queue() opens at once.
#include "engine/core/Component.hpp"

namespace skyfang {

class HangarWindows : public sf::Component {
public:
    static HangarWindows* Of(sf::Engine& engine);

    // Whether the loading cover is up (queued windows wait under it).
    static bool CoverUp(sf::Engine& engine);

    void Update() override;
};

}  // namespace skyfang
