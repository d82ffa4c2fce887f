// The survival button above PLAY, its best run and the "reach" note under it.
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/results/SurvivalMode.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {

// The rank level (CurrentLevel) that opens survival.
inline constexpr int SurvivalRankLevel = 3;

void BuildSurvivalUi(RetentionUi& r) {
    auto& ui = r.ui;
    auto& button = ui.TextButton("SurvivalButton", r.main, {1, 0}, {-150, 236}, {250, 64},
                                 sf::Color::Rgba8(200, 70, 60), "Hangar Survival", "SURVIVAL", 28);
    // The label moves up and gets a lower box, to leave the bottom of the 64 unit button to the
    // best-run line.
    if (auto* label = button.transform().Find("Label")) {
        auto* rect = label->gameObject().GetComponent<sf::RectTransform>();
        rect->anchoredPosition = {0, 8};
        rect->sizeDelta = {238, 40};
    }
    auto& best = ui.Label("BestText", button.transform(), {0.5f, 0}, {0, 13}, {238, 22}, 16);
    // No term is set here; the text goes to SurvivalMode below with its Localize already in place.
    best.gameObject().AddComponent<sf::Localize>();
    best.color = sf::Color::Rgba8(255, 230, 200);
    // A child of the main canvas, not of the button. With centred rects the button ends at 236 -
    // 32 = 204 and the note's top is at 194 + 10 = 204, so they meet without overlapping.
    auto& reach = ui.Label("SurvivalReach", r.main, {1, 0}, {-150, 194}, {250, 20}, 16);
    reach.gameObject().AddComponent<sf::Localize>();
    reach.color = sf::Color::Rgba8(255, 200, 160);
    // The component sits on a scene object of its own and reaches the widgets through the
    // references set below.
    auto& mode = ui.scene.CreateObject("SurvivalMode").AddComponent<SurvivalMode>();
    mode.minRankLevel = SurvivalRankLevel;
    mode.survivalModeButton = button;
    mode.bestText = best;
    mode.reachText = reach;
    mode.sceneSurvivalMode = SceneOrder::Survival;
}

}  // namespace skyfang
