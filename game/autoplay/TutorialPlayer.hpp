#pragma once
// The built-in player in the hangar's tutorial. While a step waits for the player
// (TutorialSteps::AwaitsPlayer) it holds the hangar's player: nothing else is done on
// the field, whose taps would skip the step; once the step's hint shows it does the
// step as a player following the hint would (drags the pointed dragon to the showcase,
// taps the hinted button). A step whose hint never comes (a window that will not close)
// is given up after MaxHold seconds. Stays() asks the hangar's player not to leave for
// the arena in the middle of the steps.
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace sf {
class Component;
class GameObject;
}  // namespace sf

namespace skyfang {

class TutorialSteps;

class TutorialPlayer {
public:
    static constexpr double MaxHold = 120;

    explicit TutorialPlayer(sf::Handle<TutorialSteps> steps) : steps(steps) {}

    bool Holds(double now);
    // Does the current step; owner runs the drag. True if something was done.
    bool Step(sf::Component& owner);
    bool Stays() const;

private:
    sf::Routine DragToShowcase(sf::Component& owner, sf::Handle<sf::GameObject> dragon);

    sf::Handle<TutorialSteps> steps;
    bool busy = false;  // a drag under way
    int heldStep = -1;
    double heldSince = 0;
    bool holdGivenUp = false;
};

}  // namespace skyfang
