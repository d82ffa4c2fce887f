#pragma once
// The built-in player's hand in the hangar's windows: one player per window id, and one
// patience rule for all of them.
//
// Each time the hangar's player thinks while a window is open, Play(top window) runs
// that window's player (it presses what a player would: claim, watch, buy ...). A window
// still open Patience seconds of game time after it opened has kept the player long
// enough (its video failed, its button is off): its give-up runs once (the press a
// player makes instead, as "claim" without the video), and at the next look the window
// is closed. A window without a player is closed at the first look.
#include <functional>
#include <string>
#include <unordered_map>

namespace skyfang {

class ModalWindow;

class WindowPlayers {
public:
    static constexpr double Patience = 20.0;
    using Player = std::function<void(ModalWindow&)>;

    // Sets the player (and the give-up, if any) of the windows with this id.
    void Add(const std::string& id, Player look, Player giveUp = {});
    bool Has(const std::string& id) const { return players.count(id) != 0; }
    // One look at the open window at game time now.
    void Play(ModalWindow& window, double now);

    // A player that acts once per opening (at its first look), watches what comes of it
    // for LooksAfterAct looks (a video that plays and pays), then runs after at each
    // look (default: it closes the window, having had what it came for). That is the
    // player's own pace; the patience rule above still holds for it.
    static constexpr int LooksAfterAct = 25;
    static Player FirstLook(std::function<void()> act, Player after = {});

private:
    struct Entry {
        Player look;
        Player giveUp;
        double gaveUpOn = -1;  // the opening (its time) the give-up ran for
    };
    std::unordered_map<std::string, Entry> players;
};

}  // namespace skyfang
