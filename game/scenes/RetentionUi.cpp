/*
 * Builds the hangar's retention interface by passing one shared RetentionUi to each piece's
 * builder in turn. Without a main canvas on the controller, nothing is built.
 */
#include "game/scenes/RetentionUi.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/hangar/MergeController.hpp"

namespace skyfang {

void BuildRetentionUi(sf::Scene& scene, MergeController& controller, ShopController& shop) {
    sf::GameObject* main = controller.mainCanvas.Get();
    if (!main) return;
    // Lives only for this call, so a builder's callbacks must not capture it.
    RetentionUi r{HangarUi{scene}, main->transform(), controller, shop};
    BuildSurvivalUi(r);
    BuildTasksUi(r);
    BuildGiftUi(r);
    BuildWheelUi(r);
    BuildRankUi(r);
    BuildRateUsUi(r);
}

}  // namespace skyfang
