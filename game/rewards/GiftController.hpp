#pragma once
// The hangar's gifts: boxes on free cells, each over a dragon of level
// max(IndexSkin - MinLevel, 0). A super gift comes every Interval seconds of hangar time,
// counted on over later visits (skipped when no cell is free, so the timer never piles
// gifts up); its window offers GiftCount
// ordinary gifts for a rewarded video, or one ordinary gift on its cell for "no thanks".
// Ordinary gifts (the video's, the wheel's) that find no free cell wait in a queue of
// at most maxQueued and are placed as cells become free.
//
// The hangar's dragon is made by BuySkin (wired by the scene builder to the shop's
// BuySkin event): it stands on the first free cell, the same cell the box takes.
#include <deque>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class Image;
}

namespace skyfang {

struct Cell;
struct CellData;
struct GiftSettings;
class Gift;
class ModalWindow;

class GiftController : public sf::Component {
public:
    std::string superGift = "SuperGift", simpleGift = "SimpleGift";  // box templates
    sf::Handle<ModalWindow> giftWindow;
    sf::Handle<sf::Image> dragonIcon;
    sf::Handle<sf::Button> rewardBttn, closeWindow;
    std::function<void(int level)> BuySkin;  // places a dragon of level on the first free cell
    size_t maxQueued = 24;
    // Preference holding the hangar time counted towards the next super gift.
    static constexpr const char* TimerKey = "SuperGiftTimer";

    Gift* TapSuperGift() const { return tapSuperGift.Get(); }
    void SetTapSuperGift(Gift* g);
    int GiftLevel() const;
    size_t Queued() const { return typeGiftList.size(); }
    bool RewardPending() const { return isReward; }
    // Every box standing now.
    std::vector<Gift*> Gifts() const;

    Gift* CreateGift(bool isSuperGift);
    void NoThanks();
    void ShowReward();
    void ReceivedReward(bool clicked);

    // Seconds of hangar time towards the next super gift.
    float TimerSeconds() const { return currentTime; }

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

private:
    sf::Routine QueueCheck();
    sf::Routine FreeAndReplace(Cell* cell);
    Cell* FirstFreeCell() const;
    int FreeCells() const;

    const GiftSettings* giftSettings = nullptr;
    CellData* cellData = nullptr;
    float currentTime = 0;
    bool isReward = false;
    sf::Handle<Gift> tapSuperGift;
    std::deque<bool> typeGiftList;
    std::vector<sf::Handle<Gift>> gifts;
    sf::Subscription rewardClick, closeClick;
};

}  // namespace skyfang
