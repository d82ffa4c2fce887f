#pragma once
// The builders of the hangar's shop windows (info note, evolution offer, book of
// dragons, mini shop, chest and no-money offer), called once from the hangar's
// interface builder. Windows are ModalWindows made by HangarUi::Window; buttons go in
// the left column (Mini shop at y200, Book at y280).
namespace sf { class Transform; }

namespace skyfang {

struct HangarUi;
class DragonInfo;
class EvolutionController;
class MergeController;
class ShopController;

// Every shop window; `main` is the hangar's main interface (for the column buttons).
void BuildShopWindows(HangarUi& ui, sf::Transform& main, MergeController& controller, ShopController& shop);

DragonInfo& BuildInfoNote(HangarUi& ui, ShopController& shop);
EvolutionController& BuildEvolution(HangarUi& ui, MergeController& controller, ShopController& shop);

}  // namespace skyfang
