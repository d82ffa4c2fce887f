#pragma once
// The wheel of fortune: eight sectors, opened from rank level minLevel (8) or by the
// developer switch UnlockRoulette. Three free spins a day (a rewarded video each;
// Spin.DateTime is yyyymmdd through DailyQuota, so a clock set back refills nothing)
// and a paid spin for priceDiamond (150) diamonds. An unlock pop-up offers itself once.
//
// A spin's sector is drawn when it starts, together with taking its price or free spin,
// and kept in the save (Spin.PendingSector). The wheel then turns randVal (50..98)
// half-sector steps with a slowing rhythm (the chance table), an even number that
// ends exactly on that sector's centre, and raises Result(sector). A quit (or leaving
// the hangar) mid-spin pays the decided sector at the next hangar start, so neither
// the diamonds nor the free spin are lost. Nothing is requested, paid or counted while
// a spin runs (a video that lands during a paid spin starts its spin when that one
// ends). The sector is round(angle / sector angle) mod section.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/InfoKind.hpp"

namespace sf {
class Button;
class Text;
class Transform;
}

namespace skyfang {

class DevSwitchEvents;

class ModalWindow;
struct Spin;
struct Star;

class SpinController : public sf::Component {
public:
    // The developer panel's events (the scene's, wired by the builder; it lives as long).
    DevSwitchEvents* devSwitches = nullptr;
    std::vector<sf::Handle<sf::Text>> valueText;
    std::vector<std::string> value;  // label terms, one per sector
    sf::Handle<ModalWindow> spinPanel, popupPanel;
    sf::Handle<sf::GameObject> infoPanel, attention, rewardButtonGO;
    sf::Handle<sf::Text> freeTimesText;
    sf::Handle<sf::Button> openSpinPanel, closeSpinPanel, rewardButton, diamondButton, infoBttn, closeInfoBttn,
        popupClosePanelBttn;
    sf::Handle<sf::GameObject> wheel;
    int section = 8;
    std::vector<float> chance{0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.86f, 0.92f, 0.96f};
    int minLevel = 8;
    int priceDiamond = 150;
    int countReward = 3;

    sf::Event<InfoKind> NotEnoughDiamond;
    sf::Event<int> Result;

    bool Spinning() const { return !isCoroutine; }
    bool RewardPending() const { return isReward; }
    int LastResult() const { return lastResult; }
    float TotalAngle() const { return totalAngle; }
    // The sector under the pointer for a wheel angle in degrees.
    static int SectorOf(float angleDegrees, int section);
    // The next spin's sector; -1 draws it (tests set it).
    int forcedSector = -1;
    // Half-sector steps a spin from sector `from` to `to` turns, drawn from the ones in
    // 50..98 (pick selects among them, taken modulo their number).
    static int StepsBetween(int from, int to, int section, int pick);

    void SpinButtonActivate();
    void SpinPopupActivate();
    void ShowAttention();
    void SetFreeTimesText();
    void ShowReward();
    void ReceivedReward(bool clicked);
    void BuySpinDiamond();

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    sf::Routine Spin();
    sf::Routine PayPending();
    void StartFreeSpin();
    void StartSpin();
    void Finish(int sector);
    void SetWheelAngle(float degrees);

    skyfang::Spin* spin = nullptr;
    Star* star = nullptr;
    bool isReward = false;
    bool freeSpinWaiting = false;
    int randVal = 0;
    float timeInterval = 0;
    bool isCoroutine = true;
    int finalAngle = 0;
    int wheelStep = 0;  // the wheel's angle in half-sector steps: kept, never read back from the turned transform
    float totalAngle = 45;
    int lastResult = -1;
    std::vector<sf::Subscription> subscriptions;
};

}  // namespace skyfang
