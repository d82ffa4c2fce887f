#pragma once
// The builders of the hangar's shop windows (info note, evolution offer, book of
// dragons, mini shop, chest and no-money offer), called once from the hangar's
// interface builder. Windows are ModalWindows made by HangarUi::Window; buttons go in
// the left column (Mini shop at y200, Book at y280).
#include <string>

namespace sf {
class Button;
class GameObject;
class Scene;
class Sprite;
class Transform;
}

namespace skyfang {

struct HangarUi;
class BookOfDragons;
class ChestController;
class RewardController;
class DragonInfo;
class EvolutionController;
class MergeController;
class MiniShop;
class ShopController;

// The info note hears the other rooms' notes (the wheel's diamonds, the survival
// gate); called once every hangar builder has run.
void WireInfoNote(sf::Scene& scene);

// Every shop window; `main` is the hangar's main interface (for the column buttons).
void BuildShopWindows(HangarUi& ui, sf::Transform& main, MergeController& controller, ShopController& shop);

DragonInfo& BuildInfoNote(HangarUi& ui, ShopController& shop);
EvolutionController& BuildEvolution(HangarUi& ui, MergeController& controller, ShopController& shop);
BookOfDragons& BuildBook(HangarUi& ui, sf::Transform& main, MergeController& controller);
MiniShop& BuildMiniShop(HangarUi& ui, sf::Transform& main, MergeController& controller, ShopController& shop);
ChestController& BuildChest(HangarUi& ui);
RewardController& BuildNoMoneyOffer(HangarUi& ui);

// A 72x72 button of the left column (x10) whose top is at `top` (screen pixels from
// the top): a picture and a caption.
sf::Button& ColumnButton(HangarUi& ui, sf::Transform& main, const std::string& name, float top, const sf::Sprite* picture,
                         const std::string& term, const std::string& fallback);
// The red "!" on a button's top-right corner.
sf::GameObject& AttentionMark(HangarUi& ui, sf::Transform& button);

}  // namespace skyfang
