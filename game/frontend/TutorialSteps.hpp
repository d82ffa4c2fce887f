#pragma once
// The hangar's tutorial: a start purse (500 coins and a level-1 dragon, once, at the
// first hangar visit after the first match) and five steps, each reported as "done"
// or "skip" in the "tutorial" event, its position kept in the save:
//   0 a welcome card (Next, Skip);
//   1 "merge two dragons": done at the next merge that reaches a new level;
//   2 once the highest level index is at least changeSkinIndex, a finger beside a
//     level-2 dragon (one is placed when none stands and a cell is free): done when
//     that dragon is dropped on the showcase, skipped by a press on anything else of
//     the field (a press on the interface does not count);
//   3 after delayStepFour seconds, an arrow at a hangar button (bttnStepFour): done
//     when it is pressed while the arrow shows;
//   4 for the life of the hangar: after 25 s without a touch, a finger on BUY; BUY
//     pressed while it shows is "done", any other press hides it and is "skip".
// What a player sees of the steps is offered as queries (Begun, AwaitsPlayer, MidSteps,
// PointedDragon, HintedButton); the built-in player plays the steps through them.
// Timed hints wait while any modal window is open. The step panels and the buttons are
// set by the scene builder from its one table of step targets; the hangar's own calls
// (placing a dragon, finding one) are wired there too, as this room does not link the
// hangar.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Button; class CanvasGroup; class Localize; class RectTransform; }

namespace skyfang {

struct TutorialStepInfo {
    sf::Handle<sf::Button> ButtonDone;
    std::vector<sf::Handle<sf::Button>> ButtonSkip;
    std::vector<sf::Handle<sf::GameObject>> StepPanels;
    std::string NameStep;
};

class TutorialSteps : public sf::Component {
public:
    static constexpr int StepCount = 5;
    static constexpr float IdleLimit = 25;

    std::vector<TutorialStepInfo> tutorialSteps;
    int startCoins = 500;
    float delayStepFour = 1;
    sf::Handle<sf::Button> bttnStepFour;
    sf::Handle<sf::Button> buyButton;           // step 4's target
    sf::Handle<sf::RectTransform> finger;       // step 2's pointer, moved beside the dragon
    sf::Handle<sf::GameObject> showcase;        // where step 2's dragon goes
    // The layer of the strips over the field: hidden while a window is open, which they
    // would show through.
    sf::Handle<sf::CanvasGroup> overlay;
    int changeSkinIndex = 3;
    float currentTime = 0;

    // The hangar's calls, wired by the scene builder.
    std::function<void(int index)> buySkin;            // a dragon on the first free cell
    std::function<bool()> hasFreeCell;
    std::function<sf::GameObject*(int index)> dragonOfIndex;  // a field dragon of that level index
    // Whether two field dragons share a level: until they do, the merge step asks the
    // player to buy a second dragon first (mergeText's term changes).
    std::function<bool()> hasPair;
    sf::Handle<sf::Localize> mergeText;

    int CurrentStep() const;
    // Finishes step i as "done" or "skip" when it is the current step.
    void Finish(int i, bool done);
    // The hangar controller's events, forwarded by the scene builder.
    void OnMerge();
    void OnShowcaseChanged();
    bool PanelsShown(int step) const;

    bool Begun() const { return begun; }
    // The current step waits for the player: step 2 points at a dragon, step 3's arrow
    // was not answered, the idle step reached in this visit has not been reported.
    bool AwaitsPlayer() const;
    // A player in the middle of the steps (before the idle hint, or waiting for it).
    bool MidSteps() const;
    // Step 2's dragon while the finger points at it, else null.
    sf::GameObject* PointedDragon() const;
    // The button the current step's hint points at while the hint shows, else null.
    sf::Button* HintedButton() const;

    void OnStart() override;
    void Update() override;

private:
    sf::Routine Begin();
    void Activate();
    void ShowPanels(int step, bool show);
    void UpdateChoose();
    void UpdateFirstMerge();
    void UpdateButtonHint();
    void UpdateIdleHint();
    bool Blocked() const;
    struct TutorialData* Data() const;

    bool begun = false;
    // Step 2: the dragon pointed at, and whether a press took it.
    sf::Handle<sf::GameObject> pointed;
    bool pointing = false;
    bool choseDragon = false;
    bool choosePanelsShown = false;
    // Step 3.
    float stepTimer = 0;
    bool hintShown = false;
    int mergeTextPair = -1;  // the term shown: -1 none yet, 0 buy first, 1 merge
    bool hintDone = false;
    // Step 4.
    bool idleShown = false;
    bool buyArmed = false;
    bool idleStepReached = false;  // the idle step began in this visit
    bool idleReported = false;
};

}  // namespace skyfang
