/*
 * Waits out the delay in a routine, then calls the accept directly, provided the linked object and
 * its panel exist and the panel is active.
 */
#include "game/autoplay/ConsentAutoplay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "game/frontend/UserInfo.hpp"

namespace skyfang {

void ConsentAutoplay::OnStart() { StartRoutine(Accept()); }

sf::Routine ConsentAutoplay::Accept() {
    co_await sf::Wait(delay);
    if (auto* i = info.Get(); i && i->UserPanel && i->UserPanel->ActiveSelf()) i->UserAccect();
}

}  // namespace skyfang
