#pragma once
// A match result panel, one for Win and one for Lose (its object name holds the state's
// name, so GameManager shows it when that state begins). When its state begins it pays
// the match's coins (MatchPay: the win reward is the CoinsTable row of the player's
// dragon, fraction dropped; a loss pays 0 except in the player's very first match) and
// shows them, reports "level_finish", raises the level on a win, plays its effects and
// shows the emoji row after duration seconds.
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
class Wallet;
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
    // The time a survival run lasted, shown on the result only after a run (a Localize
    // next to it takes the term "Survival result time").
    sf::Handle<sf::Text> survivalTimeText;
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
    // The map name the analytics events carry for a build index.
    static std::string MapName(int buildIndex);

    void OnStart() override;
    void OnDestroy() override;

private:
    // The result, step by step: the crowd paused, the pay decided, analytics, the
    // level, confetti, sound, then the pay shown and earned.
    sf::Routine ResultSequence();
    void PauseCrowd();
    void ShowSurvivalTime();
    void LevelUp();
    void PlayConfetti();
    void PlayResultSound(bool won);
    void Pay();
    void WireMainMenu();
    void MainMenu();
    GameState CurrentState() const;

    const CoinsTable* coinsController = nullptr;
    skyfang::Coins* coinsData = nullptr;
    Wallet* wallet = nullptr;
    SkinData* skinData = nullptr;
    GameSettingsData* gameSettings = nullptr;
    sf::Handle<TimerManager> timerManager;
    bool isReward = false;
    int coins = 0;
    bool pausedNav = false;
};

}  // namespace skyfang
