#pragma once
// The hangar scene "Merge": the field of cells, the showcase, the dragons restored
// from the save, the buy and play buttons, the balance, the new-level panel, the
// trash, the music, and the built-in player under --autoplay.
namespace sf { class Scene; }

namespace skyfang {

class MergeController;
class ShopController;

void BuildMergeScene(sf::Scene& scene);
// The interface (MergeUi.cpp): fills the controllers' interface fields.
void BuildMergeUi(sf::Scene& scene, MergeController& controller, ShopController& shop);

}  // namespace skyfang
