#pragma once
// The no-money offer: when the dragon shop cannot sell for lack of coins, a card
// offers four times the price in coins for a rewarded video, five videos a calendar
// day ("{0} attempts today"). The day is checked when the card opens, so its count is
// today's; with none left the card says 0 and its button is off. The quota keeps the
// save's yyyymmdd rule (DailyQuota): setting the clock back refills nothing.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

class ModalWindow;

class Wallet;
struct Reward;

class RewardController : public sf::Component {
public:
    static constexpr int countReward = 5;

    sf::Handle<ModalWindow> noMoneyPanel;
    sf::Handle<sf::Button> rewardedBttn;
    sf::Handle<sf::Text> rewardedText;
    sf::Handle<sf::Text> countRewardText;
    std::vector<sf::Handle<sf::Button>> closeNoMoneyPanelButton;

    // The shop's NoMoney (wired by the scene builder): the price the coins lacked.
    void SetReward(int cost);
    void ShowReward();
    void ReceivedReward(bool clicked);
    int CurrentCost() const { return currentCost; }
    bool IsReward() const { return isReward; }
    bool PanelOpen() const;

    void OnStart() override;
    void OnDestroy() override;

private:
    void CheckDay();
    void UpdateLabel();
    void Hide();

    Wallet* wallet = nullptr;
    Reward* reward = nullptr;
    int currentCost = 0;
    bool isReward = false;
    std::vector<sf::Subscription> clicks;
};

}  // namespace skyfang
