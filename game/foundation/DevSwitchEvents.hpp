#pragma once
// The developer panel's unlock events as the wheel and the book hear them: the panel
// (in the front end) derives from this; the scene's builder hands it to the listeners
// (their devSwitches), which subscribe at their start.
#include "engine/core/Event.hpp"

namespace skyfang {

class DevSwitchEvents {
public:
    virtual ~DevSwitchEvents() = default;
    sf::Event<> UnlockRoulette;
    sf::Event<> UnlockAllDragons;
};

}  // namespace skyfang
