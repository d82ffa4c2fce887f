#pragma once
// One card of the mini shop: a dragon level with its picture and horn badge, its coin
// price (the main shop's price) and, from level index SpecialIndexOneDiamonds (S1) on,
// a diamond offer with its discount badge; from StartIndexAdAndDiamond (SA) on, a
// dragon bought for diamonds can be had twice more for a rewarded video. Item S1 sells
// once for diamonds, item S2 twice.
//
// For an item of level index i >= S1, k = i - S1 indexes ItemAdWatched, DiamondBuy and
// DiamondPrice (the save's lists are grown to the dragon count at load).
//
// A video reward that finds no free cell (a gift took the last one during the video)
// keeps the dragon owed, with the no-space note and no success toast; it is placed as
// soon as a cell frees. Still owed when the hangar closes or the game quits, it goes
// into the save's owed dragons (MergeController::Owe).
#include "engine/core/Component.hpp"
#include "game/foundation/InfoNote.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class Image;
class Text;
}

namespace skyfang {

struct SkinData;
struct SkinsTable;
class MiniShop;

class Item : public sf::Component {
public:
    sf::Handle<InfoNote> note;  // the scene's info note, wired by the builder
    static constexpr const char* TemplateName = "MiniShopItem";

    sf::Handle<sf::GameObject> lockBttn;    // the locked overlay
    sf::Handle<sf::GameObject> unlockBttn;  // the unlocked content (coin button)
    sf::Handle<sf::Button> diamondBttn;
    sf::Handle<sf::Text> diamondLabel;      // the diamond button's price
    sf::Handle<sf::Button> adBttn;
    sf::Handle<sf::GameObject> discount;
    sf::Handle<sf::Image> SkinImage;
    sf::Handle<sf::Image> HornsImage;
    sf::Handle<sf::Text> Price;
    sf::Handle<sf::Text> Level;
    sf::Handle<sf::Text> Name;
    sf::Handle<sf::Button> BuyBttn;
    int diamondPrice = 0;
    sf::Handle<MiniShop> miniShop;
    int Index = 0;

    // The first-frame set-up of the offers (the shop calls it once Index is set).
    void Setup();
    void Lock();
    void Unlock();
    void DiamondAdOff();
    void BuyDiamond();
    // The video button: asks for a rewarded video unless no cell is free.
    void AdRequest();
    void ShowReward();
    void ReceivedReward(bool clicked);
    bool IsLocked() const;
    bool IsReward() const { return isReward; }
    bool Owed() const { return owed; }
    bool DiamondOffered() const;
    bool AdOffered() const;

    // Places an owed video dragon once a cell is free (the shop calls it every frame).
    void PayOwed();

    void OnDestroy() override;
    void OnQuit() override;

private:
    // k of this item, with the save's lists grown to hold it; -1 below S1.
    int K();

    const SkinsTable* skins = nullptr;
    SkinData* skinData = nullptr;
    bool isReward = false;
    bool owed = false;
    void HandOverOwed();
    sf::Subscription diamondClick, adClick;
};

}  // namespace skyfang
