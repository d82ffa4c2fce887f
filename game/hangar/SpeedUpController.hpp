#pragma once
// Doubles the hangar's coin income (the MergeController's payoutInterval 0.5 instead of 1) for
// TimerSpeedUp seconds, five times a calendar day, each paid with a rewarded video or
// diamondPrice diamonds. One end time: a speed-up bought while one runs extends it.
// The countdown shows on the opener while it runs, with a coin shower; Timer goes
// back to 1 when it ends and when the hangar closes mid-way. The rest of a speed-up the
// hangar closes on (or the game quits on) is kept in SpeedUp.SecondsLeft and runs on at
// the next hangar start.
// SpeedUp.DateTime holds the date of the last refill (DailyQuota).
//
// Scene fields are set by the scene builder; a missing one is skipped.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/HangarIncome.hpp"
#include "game/foundation/InfoKind.hpp"
#include "game/foundation/InfoNote.hpp"

namespace sf {
class Button;
class ParticleSystem;
class Text;
}

namespace skyfang {

class MergeController;

class Ads;
class ModalWindow;
struct SpeedUp;
struct TaskData;

class SpeedUpController : public SpeedUpStarter {
public:
    sf::Handle<InfoNote> note;  // the scene's info note, wired by the builder
    sf::Handle<MergeController> mergeController;  // whose payout interval it halves
    sf::Handle<ModalWindow> speedUpPanel;           // the offer card
    sf::Handle<sf::Button> speedUpBttnPanel;        // opens it (the left column's button)
    sf::Handle<sf::Button> speedUpBttn;             // pay with a video
    sf::Handle<sf::Text> countSpeedUpText;          // "x {0}" uses left today
    sf::Handle<sf::GameObject> times;               // shown when none is left today
    sf::Handle<sf::Button> diamondsBttn;            // pay with diamonds
    int diamondPrice = 10;
    sf::Handle<sf::GameObject> speedUpPanelInMenu;  // the running badge on the opener
    sf::Handle<sf::GameObject> speedUpAnimationGO;
    sf::Handle<sf::Text> timerText;                 // "{0:00}:{1:00}"
    std::vector<sf::Handle<sf::Button>> closeNoMoneyPanelButton;
    sf::Handle<sf::ParticleSystem> psCoins;

    sf::Event<InfoKind> NotEnoughDiamonds;

    bool isSpeedUp = false;
    float TimerSpeedUp = 60;
    float currentTime = 0;  // seconds left of the running speed-up, 0 when idle

    void ShowReward();
    void ReceivedReward(bool clicked);
    void Diamond();
    void SpeedUpMinus();
    // One daily speed-up of TimerSpeedUp seconds.
    void SpeedUpPlay();
    void StartSpeedUp(float seconds) override;
    bool Running() const { return running; }
    int UsesLeft() const;

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

private:
    void SetPayout(float seconds);
    void KeepRest();
    void ButtonsIsActive();
    void UpdateText();
    void RefillIfDue();
    void Stop();
    void ShowTimer();

    SpeedUp* speedUp = nullptr;
    TaskData* taskData = nullptr;
    sf::Handle<Ads> ads;
    bool running = false;
    double endTime = 0;         // game time the running speed-up ends at
    double nextDayCheck = 0;
};

}  // namespace skyfang
