#include "game/frontend/logn.hpp"

#include "engine/core/Engine.hpp"
#include "game/windows/Loader.hpp"

namespace skyfang {

void logn::OnStart() {
    if (auto* loader = engine().FindObjectOfType<Loader>(true)) loader->LoadScene();
}

}  // namespace skyfang
