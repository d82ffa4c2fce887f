/*
 * Hands over to the Loader on start; does nothing when none is found.
 */
#include "game/frontend/logn.hpp"

#include "engine/core/Engine.hpp"
#include "game/windows/Loader.hpp"

namespace skyfang {

void logn::OnStart() {
    if (auto* loader = Loader::Of(engine())) loader->LoadScene();
}

}  // namespace skyfang
