#pragma once
// The hangar's rank screen and its button. The button shows the shown rank's medal
// and name ("Rank{r+1}"); the screen is a horizontal pager with one RankInfo page per
// rank: arrows, page dots and swipes (a drag whose last move is over 9 px turns the
// page, a shorter one snaps back), easing to the page in 0.3 s. It opens on the
// player's page. Pages are built once, at the start, from the save of that moment.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/results/RankInfo.hpp"

namespace sf {
class Button;
class Image;
class Localize;
class ScrollRect;
}

namespace skyfang {

class ModalWindow;
struct StarSettings;

class RankPanel : public sf::Component {
public:
    sf::Handle<sf::Localize> rankNameBttn;
    sf::Handle<sf::Image> rankNameImg;
    sf::Handle<ModalWindow> panel;
    sf::Handle<sf::Button> openPanelButton;
    std::vector<sf::Handle<sf::GameObject>> swipes;  // the lit page dots
    sf::Handle<sf::ScrollRect> scrollRect;
    std::vector<sf::Handle<RankInfo>> rankInfo;
    std::vector<RankUnlock> unlocks;  // what each rank level opens, from the data that opens it

    int Index() const { return index; }
    void CreateRankInfo();
    void SwipePointIsEnable(int i);
    void MoveTo(int i);
    void Open();

    void OnStart() override;
    void OnDestroy() override;

private:
    sf::Routine CenterToItem(int i);
    float PositionOf(int i) const;

    const StarSettings* starSettings = nullptr;
    int index = 0;
    float lastDragX = 0;
    sf::RoutineHandle centering;
    std::vector<sf::Subscription> subscriptions;
};

}  // namespace skyfang
