#pragma once
// The developer panel's unlock events as the wheel and the book hear them: the panel
// (in the front end) derives from this; listeners find it with
// FindObjectOfType<DevSwitchEvents>(true) and subscribe before their first frame.
#include "engine/core/Event.hpp"

namespace skyfang {

class DevSwitchEvents {
public:
    virtual ~DevSwitchEvents() = default;
    sf::Event<> UnlockRoulette;
    sf::Event<> UnlockAllDragons;
};

}  // namespace skyfang
