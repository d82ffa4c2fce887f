#pragma once
// The hangar's retention interface, each piece in its own file: the survival button
// (SurvivalUi.cpp), and the windows and buttons of the rewards and rank screens.
// Buttons go on the hangar's main canvas (hidden with it by the new-level panel);
// windows on a canvas of their own above it.
namespace sf {
class Canvas;
class Scene;
class Transform;
}

namespace skyfang {

class MergeController;
class ShopController;

struct RetentionUi {
    sf::Scene& scene;
    sf::Transform& main;     // the hangar's main canvas content
    sf::Canvas& windows;     // the retention windows' canvas
    MergeController& controller;
    ShopController& shop;
};

void BuildRetentionUi(sf::Scene& scene, MergeController& controller, ShopController& shop);
void BuildSurvivalUi(RetentionUi& ui);

}  // namespace skyfang
