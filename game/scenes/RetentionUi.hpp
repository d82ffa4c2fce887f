#pragma once
// The hangar's retention interface, each piece in its own file: the survival button
// (SurvivalUi.cpp), and the windows and buttons of the rewards and rank screens.
// Buttons go on the hangar's main canvas (hidden with it by the new-level panel);
// windows are ModalWindows built with HangarUi.
#include "game/scenes/HangarUiKit.hpp"

namespace sf {
class Scene;
class Transform;
}

namespace skyfang {

class MergeController;
class ShopController;

struct RetentionUi {
    HangarUi ui;
    sf::Transform& main;  // the hangar's main canvas content
    MergeController& controller;
    ShopController& shop;
    sf::Scene& scene() { return ui.scene; }
};

void BuildRetentionUi(sf::Scene& scene, MergeController& controller, ShopController& shop);
void BuildSurvivalUi(RetentionUi& r);
void BuildRateUsUi(RetentionUi& r);
void BuildTasksUi(RetentionUi& r);
void BuildGiftUi(RetentionUi& r);
void BuildWheelUi(RetentionUi& r);
void BuildRankUi(RetentionUi& r);

}  // namespace skyfang
