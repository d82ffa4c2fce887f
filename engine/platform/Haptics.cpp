/*
 * Counts each vibration request first, then passes it on as a rumble only when Input exists and
 * reports a connected gamepad.
 */
#include "engine/platform/Haptics.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

namespace sf {

Haptics::Haptics(Engine& e) : engine(e) { engine.services().Add<Haptics>(this); }

Haptics::~Haptics() { engine.services().Remove<Haptics>(this); }

bool Haptics::Vibrate() {
    ++count;
    Input* input = engine.Get<Input>();
    if (!input || !input->GamepadConnected()) return false;
    input->Rumble(Strength, DurationMs);
    return true;
}

}  // namespace sf
