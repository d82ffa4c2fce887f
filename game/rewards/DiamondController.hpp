#pragma once
// The diamond economy of the hangar: the balance in the top-left corner (its "+"
// opens the diamond shop), the shop's free row (Count diamonds for a video, CountReward
// times for the life of the save, "n / 3"), and the merge reward card: after each
// merge that reaches a new dragon level the offer grows by 2 x MergeCount (26, 30, 36
// for a new save) and the card offers itself behind the other windows; a video pays it.
// Its earns go through the Wallet; the label follows the balance however it changed.
//
// Scene fields are set by the scene builder; a missing one is skipped.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

class Ads;
class ModalWindow;
struct DiamondData;
class Wallet;

class DiamondController : public sf::Component {
public:
    // A row of the diamond shop; row 0 is the free offer.
    struct Diamond {
        int Count = 50;  // diamonds paid
        int Value = 10;  // bonus shown
        sf::Handle<sf::Text> CountText;
        sf::Handle<sf::Text> ValueText;
        sf::Handle<sf::Text> PriceText;
        sf::Handle<sf::Button> BuyBttn;
    };

    sf::Handle<ModalWindow> mergeWindow;
    sf::Handle<sf::Text> countRewardText;
    sf::Handle<sf::Button> closeMergeWindow;
    sf::Handle<sf::Button> rewardBttn;
    sf::Handle<sf::Button> diamondBtthShop;
    sf::Handle<sf::Button> diamondBtthShopClose;
    sf::Handle<ModalWindow> diamondShop;
    sf::Handle<sf::Text> diamondText;
    std::vector<Diamond> diamonds{Diamond{}};
    // The scene's new-level event (MergeController::OnMerge), wired by the scene builder.
    sf::Event<>* onMerge = nullptr;

    bool isRewardMerge = false;
    bool isRewardShop = false;

    void SetText();
    void SetRewardText();
    void ReceivedRewardShop(bool clicked);
    void ReceivedRewardMerge(bool clicked);
    void OnMerge();
    void MergeWindow();

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class Handler>
    void Request(bool& pending, const char* placement, Handler handler);

    DiamondData* diamondData = nullptr;
    Wallet* wallet = nullptr;
    sf::Handle<Ads> ads;
    float shown = -1;
};

}  // namespace skyfang
