#pragma once
// What the hangar's built-in player does besides merging, buying and playing: the
// features' idle actions (open the speed-up offer, tap the chest ...), the holds that
// keep its hands off the field for a while (a reward waiting to be claimed, a tutorial
// step showing), the stay that keeps it in the hangar in the middle of the tutorial, and
// its players of the hangar's windows. All of it reads the features through their
// queries and presses what a player would press.
//
// Idle actions take turns, each try starting after the one that acted last. While a
// hold holds, the player neither drags, buys nor presses play: it closes windows and
// calls ActWhileHeld. The tutorial's hold is exclusive (while it holds only the
// tutorial's step runs: other taps would land on its hint); the others let the idle
// actions take their turns.
#include <functional>
#include <memory>
#include <vector>

#include "game/autoplay/HangarFeatures.hpp"
#include "game/autoplay/MiniShopPlayer.hpp"
#include "game/autoplay/TutorialPlayer.hpp"
#include "game/autoplay/WindowPlayers.hpp"

namespace sf { class Component; }

namespace skyfang {

class HangarActions {
public:
    // owner runs the player's drags and its clock.
    HangarActions(const HangarFeatures& features, sf::Component& owner);

    // Tries the idle actions in turn; true if one acted.
    bool TryAction();
    bool Held();
    // What the player does while held; true if something acted.
    bool ActWhileHeld();
    bool Stays() const;

    WindowPlayers& Windows() { return windows; }

private:
    struct Wheel {
        int waited = 0;
        bool freeFailed = false;  // a free spin's video did not come: from then on it pays
    };
    struct Hold {
        std::function<bool()> holds;
        std::function<bool()> act;  // empty: the idle actions take their turns
    };
    double Now() const;
    void AddActions();
    void AddHolds();
    void AddWindowPlayers();
    bool WheelFreeLeft() const;

    HangarFeatures f;
    sf::Component& owner;
    std::vector<std::function<bool()>> actions;
    std::vector<Hold> holds;
    size_t nextAction = 0;
    int taskTries = 0;
    int giftTries = 0;
    Wheel wheel;
    MiniShopPlayer miniShop;
    TutorialPlayer tutorial;
    WindowPlayers windows;
};

}  // namespace skyfang
