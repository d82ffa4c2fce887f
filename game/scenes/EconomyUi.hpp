#pragma once
// The hangar's economy screens: the diamond balance in the top-left corner with the
// diamond shop, the Speed-up button in the left column with its offer card and coin
// shower, the offline earnings card and the merge reward card, with their controllers
// (OfflineEarningsController, SpeedUpController, DiamondController) and what the
// built-in player does with each.
namespace sf { class Scene; }

namespace skyfang {

class MergeController;

void BuildEconomyUi(sf::Scene& scene, MergeController& controller);

}  // namespace skyfang
