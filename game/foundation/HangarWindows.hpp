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
    // while (the tutorial's idle hint, once) registers a hold; while one holds, the
    // player neither drags, buys nor presses play: it closes windows and tries the
    // actions only.
    void AddAutoplayHold(sf::Component& owner, std::function<bool()> holds);
    bool AutoplayHeld();

    void Update() override;

private:
    struct Action {
        sf::Handle<sf::Component> owner;
        std::function<bool()> act;
    };
    std::vector<Action> actions;
    std::vector<Action> holds;
    size_t nextAction = 0;
};

}  // namespace skyfang
