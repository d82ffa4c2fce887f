/*
 * Builds the logo scene: a canvas carrying the shared logo panel, and a separate object whose logn
 * component handles what follows.
 */
#include "game/scenes/MergeLogoScene.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/frontend/logn.hpp"
#include "game/scenes/ConsentSceneLogo.hpp"

namespace skyfang {

void BuildMergeLogoScene(sf::Scene& scene) {
    sf::Canvas& canvas = sf::CreateCanvas(scene, "Canvas");
    BuildLogoPanel(canvas.transform());
    scene.CreateObject("logn").AddComponent<logn>();
}

}  // namespace skyfang
