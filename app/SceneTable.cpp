#include "app/SceneTable.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/PlatformSandbox.hpp"
#include "engine/ui/Sandbox.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "game/autoplay/SandboxAutoplay.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/scenes/ArenaScene.hpp"
#include "game/scenes/ConsentScene.hpp"
#include "game/scenes/MergeLogoScene.hpp"
#include "game/scenes/MergeScene.hpp"
#include "game/scenes/SurvivalScene.hpp"

namespace skyfang {

void RegisterScenes(sf::Engine& engine) {
    auto& sm = engine.scenes();
    // Scenes whose builders have not landed yet are registered empty, so the order and
    // every build-index test stay the same while the game grows.
    for (auto& e : SceneOrder::Table) {
        std::function<void(sf::Scene&)> build;
        // Every arena map is data read by the one arena builder.
        if (SceneOrder::IsArena(e.buildIndex))
            build = [map = std::string(e.name)](sf::Scene& s) { BuildArenaScene(s, map); };
        if (e.buildIndex == SceneOrder::Consent) build = BuildConsentScene;
        if (e.buildIndex == SceneOrder::MergeLogo) build = BuildMergeLogoScene;
        if (e.buildIndex == SceneOrder::Merge) build = BuildMergeScene;
        if (e.buildIndex == SceneOrder::Survival) build = BuildSurvivalScene;
        sm.Register({std::string(e.name), e.buildIndex, std::move(build)});
    }
    // The engine's visual check, outside the game's order.
    sm.Register({"sandbox", sf::SandboxBuildIndex, [](sf::Scene& s) {
                     sf::BuildSandbox(s);
                     const sf::PlatformSandboxButtons ads = sf::AddPlatformSandbox(s);
                     if (AutoplaySwitch::On(s.engine())) AddSandboxAutoplay(s, ads);
                 }});
}

}  // namespace skyfang
