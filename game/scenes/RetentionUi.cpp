#include "game/scenes/RetentionUi.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/hangar/MergeController.hpp"

namespace skyfang {
namespace {

// Above the hangar's own canvas, below the loading cover and the no-connection panel.
constexpr int WindowsSortingOrder = 20;

}  // namespace

void BuildRetentionUi(sf::Scene& scene, MergeController& controller, ShopController& shop) {
    sf::GameObject* main = controller.mainCanvas.Get();
    if (!main) return;
    sf::Canvas& windows = sf::CreateCanvas(scene, "RetentionCanvas", WindowsSortingOrder);
    RetentionUi ui{scene, main->transform(), windows, controller, shop};
    BuildSurvivalUi(ui);
}

}  // namespace skyfang
