#pragma once
// The hangar's window queue (one per hangar scene, on an object that stays active):
// each frame, when no ModalWindow is open and the loading cover is gone, it opens the
// next queued window. Without a HangarWindows in the scene, Queue() opens at once.
//
// It also keeps the built-in player's idle actions: features register what a player
// might do when no window is open (open the speed-up offer, tap the chest); the
// built-in player calls TryAutoplayAction() and the actions take turns.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

class HangarWindows : public sf::Component {
public:
    static HangarWindows* Of(sf::Engine& engine);

    // Whether the loading cover is up (queued windows wait under it).
    static bool CoverUp(sf::Engine& engine);

    // act returns true when it did something; owner ends the action when destroyed.
    void AddAutoplayAction(sf::Component& owner, std::function<bool()> act);
    // Tries the actions in turn, starting after the one tried last; true if one acted.
    bool TryAutoplayAction();
    // A feature that needs the built-in player to keep its hands off the field for a
    // while (a reward waiting to be claimed, a tutorial step showing) registers a hold;
    // while one holds, the player neither drags, buys nor presses play: it closes
    // windows and calls ActWhileHeld. A hold given its own `act` is exclusive: while it
    // holds, only that act runs (the other actions' taps would land on the feature's
    // hint), else the actions take turns.
    void AddAutoplayHold(sf::Component& owner, std::function<bool()> holds, std::function<bool()> act = {});
    bool AutoplayHeld();
    // What the built-in player does while held; true if something acted.
    bool ActWhileHeld();
    // A feature the player is in the middle of (the tutorial's steps) asks the built-in
    // player to stay: while one stays, a new dragon level does not send it to the arena
    // at once; it still goes after its longest visit.
    void AddAutoplayStay(sf::Component& owner, std::function<bool()> stays);
    bool AutoplayStays();

    void Update() override;

private:
    struct Action {
        sf::Handle<sf::Component> owner;
        std::function<bool()> act;
    };
    struct Hold {
        sf::Handle<sf::Component> owner;
        std::function<bool()> holds;
        std::function<bool()> act;
    };
    std::vector<Action> actions;
    std::vector<Hold> holds;
    std::vector<Action> stays;
    size_t nextAction = 0;
};

}  // namespace skyfang
