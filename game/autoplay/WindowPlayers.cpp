/*
 * Looks up a window's player by id and applies the shared time limit to it, with FirstLook
 * building players that act once per opening. An opening is recognised by its OpenedAt time.
 */
#include "game/autoplay/WindowPlayers.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

void WindowPlayers::Add(const std::string& id, Player look, Player giveUp) {
    // A second Add for an id replaces both functions and forgets the opening its give-up ran for.
    players[id] = Entry{std::move(look), std::move(giveUp)};
}

void WindowPlayers::Play(ModalWindow& window, double now) {
    auto it = players.find(window.id);
    if (it == players.end()) {
        window.Close();
        return;
    }
    Entry& e = it->second;
    if (now - window.OpenedAt() < Patience) {
        e.look(window);
        return;
    }
    if (e.giveUp && e.gaveUpOn != window.OpenedAt()) {
        e.gaveUpOn = window.OpenedAt();
        e.giveUp(window);
        return;
    }
    sf::Log::Info("hangar autoplay: window {} still open after {} s, closed",
                  window.id.empty() ? window.gameObject().name : window.id, Patience);
    window.Close();
}

WindowPlayers::Player WindowPlayers::FirstLook(std::function<void()> act, Player after) {
    // Shared pointers, because a std::function may be copied and its copies must count the same
    // looks.
    auto actedOn = std::make_shared<double>(-1);
    auto looks = std::make_shared<int>(0);
    return [actedOn, looks, act = std::move(act), after = std::move(after)](ModalWindow& w) {
        if (*actedOn != w.OpenedAt()) {
            *actedOn = w.OpenedAt();
            *looks = 1;
            act();
            return;
        }
        // With 25, act runs at look 1, looks 2 to 25 only wait, and look 26 is the first to go on.
        if (++*looks <= LooksAfterAct) return;
        if (after) after(w);
        else w.Close();
    };
}

}  // namespace skyfang
