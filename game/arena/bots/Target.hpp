#pragma once
// One edible group (the index in ScoreManager's array is the group number, which every
// object of the group also carries as its tag "0".."9").
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

struct Target {
    std::vector<sf::Handle<sf::GameObject>> Targets;  // the group's edible objects
    // One flag per entry of Targets, set once a bot has chosen that object as its goal;
    // shared by all bots through ScoreManager's array and never cleared in a match.
    // Whoever makes the flags anew calls FlagsReset().
    std::vector<bool> IsBusy;
    int Score = 0;     // points for eating one object of the group
    int MinLevel = 0;  // the car spawner puts its cars into the first group with MinLevel >= its own

    // Index of obj in Targets, or -1.
    int IndexOf(const sf::GameObject& obj) const;
    // Every entry before this index is taken for good (busy, or its object destroyed),
    // so a search for the first free one may start here. Flags are never cleared and a
    // destroyed object never returns: the index only moves on.
    size_t FirstMaybeFree();
    void FlagsReset() { firstMaybeFree = 0; }

private:
    size_t firstMaybeFree = 0;
};

}  // namespace skyfang
