#pragma once
// The hangar's announcements of what a rank level opened: the second and third maps
// and the speed, immunity and double boosters, each once (its Data flag), half a
// second after the hangar starts. Each threshold is the level the map's scene list
// row or the booster's RankUnlockBooster really asks, set by the scene builder. The
// pop-ups queue on the window contract; the third map's waits for the wheel's.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Button; }

namespace skyfang {

class ModalWindow;

class PopupRankController : public sf::Component {
public:
    sf::Handle<ModalWindow> popupSecondPanel, popupThirdPanel, popupSpeedBoosterPanel, popupImmunityBoosterPanel,
        popupDoubleBoosterPanel;
    sf::Handle<sf::Button> popupSecondPanelBttn, popupThirdPanelBttn, popupSpeedBoosterPanelBttn,
        popupImmunityBoosterPanelBttn, popupDoubleBoosterPanelBttn;
    int rankSpeedBoosterLevel = 1;
    int rankSecondLevel = 2;
    int rankThirdLevel = 3;
    int rankImmunityBoosterLevel = 4;
    int rankDoubleBoosterLevel = 5;

    void OnStart() override;
    void OnDestroy() override;

private:
    sf::Routine Announce();
    std::vector<sf::Subscription> closes;
};

}  // namespace skyfang
