#pragma once
// A match result panel, one for Win and one for Lose (its object name holds the state's
// name, so GameManager shows it when that state begins). When its state begins it pays
// the match's coins (the win reward is the CoinsTable row of the player's dragon,
// fraction dropped; a loss pays 0 except in the player's very first match), reports
// "level_finish", plays its effects and shows the emoji row after duration seconds.
// rewardBttn asks for a rewarded video; Receive pays twice the coins more (three times
// in all) once per request, whether it comes through the SDK callback or ReceivedReward.
// The Win panel also reports "level_start" when the arena starts and wires the
// main-menu buttons to the way back (headers and sub-panels hidden, then MainMenu).
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/GameState.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/Panel.hpp"

namespace sf {
class Button;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace sf

namespace skyfang {

class Ads;
class TimerManager;
struct Coins;
struct CoinsTable;
struct GameSettingsData;
struct SkinData;

class WinLosePanel : public Panel, public ArenaPart {
public:
    sf::Handle<Ads> ads;  // the ad service, wired by the arena's builder
    std::vector<sf::Handle<sf::Button>> mainMenuButton;
    sf::Handle<sf::Button> rewardBttn;
    sf::Handle<sf::Button> noThksBttn;
    sf::Handle<sf::Button> getRewardCoinsBttn;
    sf::Handle<sf::ParticleSystem> psSmile;
    sf::Handle<sf::ParticleSystem> psConfetti;
    std::vector<sf::Handle<sf::GameObject>> smilePanel;
    std::vector<sf::Handle<sf::GameObject>> headers;
    sf::Handle<sf::GameObject> rewardPanel;
    sf::Handle<sf::GameObject> starPanel;
    sf::Handle<sf::GameObject> moneyPanel;
    sf::Handle<sf::Text> coinsText;
    sf::Handle<sf::Text> coinsTextX;
    std::vector<const sf::Sprite*> smiles;
    float duration = 1;
    GameState gameState = GameState::Win;

    int PaidCoins() const { return coins; }
    bool IsReward() const { return isReward; }

    void Initialization() override;
    void IsActivePanel(bool active) override;
    void SendEvent(const std::string& result);
    void ShowReward();
    void Receive(bool clicked);
    // The win reward: the coin row of the dragon index, fraction dropped (0 past the table).
    static int WinReward(const CoinsTable& table, int indexSkin);
    // The map name the analytics events carry for a build index.
    static std::string MapName(int buildIndex);

    void OnStart() override;
    void OnDestroy() override;

private:
    sf::Routine ResultSequence();
    void WireMainMenu();
    void MainMenu();
    GameState CurrentState() const;

    const CoinsTable* coinsController = nullptr;
    skyfang::Coins* coinsData = nullptr;
    SkinData* skinData = nullptr;
    GameSettingsData* gameSettings = nullptr;
    sf::Handle<TimerManager> timerManager;
    bool isReward = false;
    int coins = 0;
    bool pausedNav = false;
};

}  // namespace skyfang
