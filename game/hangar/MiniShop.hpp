#pragma once
// The mini shop: a window listing every dragon level as a card (Item). Cards up to a
// little below the best level reached are unlocked and sell for coins at the main
// shop's prices, through the main shop's own purchase (its price rise, its next offer,
// the evolution draw); diamond and video offers come from the cards themselves.
// Opening it may show an interstitial. A coin purchase that took place raises BuyInfo
// (the "Purchase succeeded" note) unless the no-money offer is up.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/foundation/InfoNote.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/InfoKind.hpp"
#include "game/hangar/MiniShopItem.hpp"

namespace sf { class Button; }

namespace skyfang {

class ModalWindow;

struct SkinData;
struct SkinsTable;
class Item;
class MergeController;
class ShopController;

class MiniShop : public sf::Component {
public:
    sf::Handle<InfoNote> note;  // the scene's info note, wired by the builder
    struct Tab {
        sf::Handle<sf::Button> TabBttn;
        sf::Handle<sf::GameObject> TabShadow;  // shown while the tab is not chosen
        sf::Handle<sf::GameObject> TabShop;    // shown while it is
        // The special offers' tab: its list holds only the dragons sold for diamonds (and
        // then for an ad), from SpecialIndexOneDiamonds on. Tabs may share one list.
        bool specialOnly = false;
    };

    sf::Handle<sf::Button> buttonShopOpen;
    sf::Handle<ModalWindow> shopWindow;
    std::vector<Tab> tabs;
    std::string prefabItem = Item::TemplateName;
    sf::Handle<sf::GameObject> parent;       // where cards go
    sf::Handle<sf::GameObject> rewardPanel;  // the no-money offer
    sf::Handle<ShopController> shop;
    sf::Handle<MergeController> mergeController;

    sf::Event<InfoKind> BuyInfo;
    sf::Event<InfoKind> NotEnoughDiamond;

    const std::vector<sf::Handle<Item>>& Items() const { return items; }
    ShopController* Shop() const;

    void OpenTab(int index);
    // The dragon level (number) whose reaching opens card `index` (as Buy unlocks).
    static int UnlockLevel(int index);
    int OpenedTab() const { return openedTab; }
    void openShopPanel();
    void CreateItems();
    // The refresh after every dragon creation through the shop and every showcase change.
    void Buy();
    void BuySkin(int index);

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh(int, std::string) { Buy(); }
    void Shown(int, sf::GameObject*) { Buy(); }
    void Purchased(int index, bool cellWasFree, sf::GameObject* dragon);

    void ShowTabItems();

    const SkinsTable* skins = nullptr;
    int openedTab = 0;
    std::vector<sf::Vec2> places;  // where each card was laid out, in list order
    SkinData* skinData = nullptr;
    std::vector<sf::Handle<Item>> items;
    std::vector<sf::Subscription> clicks;
    bool bought = false;
};

}  // namespace skyfang
