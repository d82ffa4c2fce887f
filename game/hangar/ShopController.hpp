#pragma once
// The hangar's buy button and play button. The buy button offers one dragon level,
// "Lv. {0}" with its coin price; a purchase takes the coins, raises that level's price
// (up to its cap), has the hangar controller place the dragon on the first free open
// cell and moves the offer on by a rule that depends on the levels unlocked so far
// (NextOffer). The play button loads the next arena map once, then stops reacting.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/InfoKind.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

struct Cell;
struct CellData;
struct CellsSettings;
class Wallet;
struct RateUsData;
struct SkinData;
struct SkinsTable;
struct TaskData;
class MergeController;

class ShopController : public sf::Component {
public:
    sf::Handle<sf::Button> buyButton;
    sf::Handle<sf::Text> moneyText;
    sf::Handle<sf::Text> costText;
    sf::Handle<sf::Text> levelText;
    sf::Handle<sf::Button> buttonStart;
    sf::Handle<MergeController> mergeController;

    int LastIndexDragon = 0;
    Cell* LastCell = nullptr;

    sf::Event<std::string> UpdateSkins;
    sf::Event<int, std::string> BuySkin;
    sf::Event<InfoKind> BuyInfo;
    sf::Event<int> BuyAction;
    sf::Event<int> NoMoney;
    sf::Event<InfoKind> NoHangar;
    // Raised at the end of every purchase request (after BuyAction's own handling):
    // the level index asked for, whether a free cell existed, and the dragon the
    // purchase created (null when no cell was free or coins were short).
    sf::Event<int, bool, sf::GameObject*> Purchased;

    void BuyBttn(int index) { BuyAction.Raise(index); }
    void Buy(int index);
    bool CheckCellsIsBusy();
    void NewPrice();
    void SetNewCost(int level, int cost);
    void CheckMerge();
    void UpdCostText();
    void UpdMoneyText();
    void UpdSkinsController();
    void PressPlay();

    // The level number (1-based) the offer moves on to after an offer of prev, with
    // T = TotalIndexSkin and the thresholds of the dragon configuration.
    static int NextOffer(int prev, int totalIndexSkin, const SkinsTable& skins);
    // price x multiplier to the nearest whole coin, a half going to the even one.
    static int RaisedPrice(int price, float multiplier);
    // The level number on offer now (Levels[CurrentStep], kept inside the price list).
    int OfferedLevel() const;
    // Price of the dragon on offer now.
    int OfferedCost() const;
    bool HasFreeCell() const;
    bool PlayPressed() const { return playPressed; }

    void OnStart() override;
    void Update() override { UpdMoneyText(); }
    void OnDestroy() override;

private:
    void RepairOffer();
    int& CostOf(int level);

    const SkinsTable* skinsController = nullptr;
    const CellsSettings* cellsSettings = nullptr;
    Wallet* wallet = nullptr;
    CellData* cellsData = nullptr;
    SkinData* skinData = nullptr;
    TaskData* taskData = nullptr;
    RateUsData* rateUsData = nullptr;
    sf::Subscription buyClick, playClick;
    bool playPressed = false;
    float shownCoins = -1;
};

}  // namespace skyfang
