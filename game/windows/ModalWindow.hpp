#pragma once
// One mechanism for every hangar window (offline earnings, speed-up offer, diamond
// shop, mini shop, book, tasks, wheel, gifts, chest, rate-us, rank pop-ups, settings,
// tutorial cards, the new-level panel ...).
//
// A window is an object with a ModalWindow on it: a full-screen dim image that takes
// every press (raycastTarget) and a card in the middle, usually with its own Canvas
// (sorting order ModalWindow::SortingOrder, below the loading cover's 900; among equal
// orders the window opened later draws and hits on top). It is open while its object
// is active, so a window that is shown with SetActive still counts.
//
//   window.Open();    // the player asked for it: at once, on top of any open window
//   window.Queue();   // it offers itself (a pop-up at hangar start, a reward card):
//                     // it opens when no window is open and the loading cover is gone,
//                     // queued windows one at a time, lowest queueOrder first
//   window.Close();   // the next queued window opens in a later frame
//
//   ModalWindow::AnyOpen(engine)    // drags and pick-ups of the field are refused
//   ModalWindow::Top(engine)        // the window the back key closes (CloseTop)
//
// The built-in player (--autoplay) plays the top window by its id (game/autoplay's
// WindowPlayers); the window itself knows nothing of it.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace skyfang {

class ModalWindow : public sf::Component {
public:
    static constexpr int SortingOrder = 500;

    // Queue order of the windows that offer themselves together (lower first).
    enum Order {
        OrderTutorial = 10,
        OrderOfflineEarnings = 20,
        OrderRank = 30,
        OrderWheel = 40,
        OrderGift = 50,
        OrderRateUs = 60,
        OrderMergeReward = 70,
        OrderDefault = 100,
    };

    std::string id;               // named in log lines
    int queueOrder = OrderDefault;
    // The back key (Escape) on this window when it is on top. A window whose own close
    // button does more than close it (a report, a refusal) subscribes and does that;
    // without subscribers the back key just closes it.
    sf::Event<> BackPressed;
    sf::Event<> Opened;
    sf::Event<> Closed;

    bool IsOpen() const { return open; }
    bool IsQueued() const { return queued; }
    // Game time of the last opening.
    double OpenedAt() const { return openedAt; }
    void Open();
    void Queue();
    void Close();
    // Drops a queued request (the offer no longer applies); an open window stays.
    void Unqueue() { queued = false; }

    static bool AnyOpen(sf::Engine& engine);
    // The open window opened last, or null.
    static ModalWindow* Top(sf::Engine& engine);
    // Dismisses the top window (its `dismiss`, else Close()); false when none is open.
    static bool CloseTop(sf::Engine& engine);
    // The queued window that opens next, or null.
    static ModalWindow* NextQueued(sf::Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class HangarWindows;
    bool open = false;
    bool queued = false;
    long openSerial = 0;
    long queueSerial = 0;
    double openedAt = 0;
};

}  // namespace skyfang
