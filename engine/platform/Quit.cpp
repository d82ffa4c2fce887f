/*
 * Passes each quit request to the engine, logging only while none is pending.
 */
#include "engine/platform/Quit.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {

void Quit(Engine& engine) {
    if (!engine.QuitRequested()) Log::Info("app: quit requested");
    engine.RequestQuit();
}

}  // namespace sf
