#pragma once
// The hangar tutorial's panels, built from the one table of step targets in
// TutorialUi.cpp (a step's name in analytics and the object its hint points at), and
// the wiring of TutorialSteps to the hangar controller and shop.
namespace sf { class Scene; }

namespace skyfang {

class MergeController;
class ShopController;

// After the hangar's interface and the front end (the targets must exist).
void BuildHangarTutorial(sf::Scene& scene, MergeController& controller, ShopController& shop);

}  // namespace skyfang
