#pragma once
// Now and then, right after a purchase request, a card offers to evolve the dragon
// asked for into one minLevel levels higher for a rewarded video ("Lv a -> Lv a+3").
// Every request draws a number: above `chance` it only counts (tapCount); the offer
// comes on a passed draw once five have failed since the last offer, and only when
// the evolved level is not above the highest level reached.
//
// The offer keeps its own request: the level asked for and a handle to the dragon
// that purchase created. The reward replaces only that dragon, if it still stands on
// the field (a purchase refused for coins created none: only the evolved dragon
// comes); a request that found no free cell makes no offer. A reward that finds no
// cell for the evolved dragon stays owed: the card stays open with the no-space note,
// its button then pays without another video, and once closed it pays as soon as a
// cell frees.
#include <vector>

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
class MergeController;
class ShopController;

class EvolutionController : public sf::Component {
public:
    sf::Handle<InfoNote> note;  // the scene's info note, wired by the builder
    sf::Handle<sf::GameObject> panelEvolution;
    float chance = 0.5f;
    sf::Handle<sf::Button> reward;
    sf::Handle<sf::Button> close;
    sf::Handle<sf::Image> firstDragon, secondDragon;
    sf::Handle<sf::Text> levelFirstDragon, levelSecondDragon;
    int minLevel = 3;
    sf::Handle<sf::GameObject> rewardPanel;  // the no-money offer: no evolution card over it
    sf::Handle<ShopController> shopController;
    sf::Handle<MergeController> mergeController;

    int TapCount() const { return tapCount; }
    bool IsReward() const { return isReward; }
    bool Owed() const { return owed; }
    bool PanelOpen() const;
    int OfferIndex() const { return offerIndex; }

    void ActivateEvolution(int index, bool cellWasFree, sf::GameObject* bought);
    void ShowReward();
    void ReceivedReward();
    void Close();

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    void HandOverOwed();
    sf::Routine OpenLater();
    void Pay();
    bool CellForEvolved() const;

    const SkinsTable* skins = nullptr;
    SkinData* skinData = nullptr;
    bool isReward = false;
    bool owed = false;
    int tapCount = 0;
    int offerIndex = 0;
    sf::Handle<sf::GameObject> offerDragon;
    sf::Subscription rewardClick, closeClick;
};

}  // namespace skyfang
