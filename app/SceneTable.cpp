#include "app/SceneTable.hpp"

#include "app/SceneOrder.hpp"
#include "engine/core/Engine.hpp"

namespace skyfang {

void RegisterScenes(sf::Engine& engine) {
    auto& sm = engine.scenes();
    // Scenes whose builders have not landed yet are registered empty, so the order and
    // every build-index test stay the same while the game grows.
    for (auto& e : SceneOrder::Table) sm.Register({std::string(e.name), e.buildIndex, nullptr});
}

}  // namespace skyfang
