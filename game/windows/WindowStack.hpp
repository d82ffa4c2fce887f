#pragma once
// The run's windows as the window contract sees them: every ModalWindow that has been
// opened or queued, the scene's window queue (HangarWindows, set by the hangar's
// builder) and the serials that order openings and queue requests. One per engine, on
// the persistent scene, made by the first window that asks for it.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

class HangarWindows;
class ModalWindow;

class WindowStack : public sf::Component {
public:
    static WindowStack& Of(sf::Engine& engine);

    sf::Handle<HangarWindows> queue;  // the scene's queue; none: Queue() opens at once

    // Remembers a window (idempotent); a destroyed one drops out by itself.
    void Add(ModalWindow& window);
    // The live windows, in the order they first opened or queued.
    std::vector<ModalWindow*> Windows() const;
    long NextSerial() { return ++serials; }

    void OnDestroy() override;

private:
    std::vector<sf::Handle<ModalWindow>> windows;
    long serials = 0;
};

}  // namespace skyfang
