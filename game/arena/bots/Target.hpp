#pragma once
// One edible group (the index in ScoreManager's array is the group number, which every
// object of the group also carries as its tag "0".."9").
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

struct Target {
    std::vector<sf::Handle<sf::GameObject>> Targets;  // the group's edible objects
    // One flag per entry of Targets, set while a bot has that object as its claimed goal;
    // shared by all bots through ScoreManager's array. A bot giving its claim up calls
    // Free(); whoever makes the flags anew calls FlagsReset().
    std::vector<bool> IsBusy;
    int Score = 0;     // points for eating one object of the group
    int MinLevel = 0;  // the car spawner puts its cars into the first group with MinLevel >= its own

    // Index of obj in Targets, or -1.
    int IndexOf(const sf::GameObject& obj) const;
    // Every entry before this index is taken (busy, or its object destroyed), so a
    // search for a free one may start here. A destroyed object never returns; a freed
    // flag moves the index back to it.
    size_t FirstMaybeFree();
    void Free(size_t i);
    void FlagsReset() { firstMaybeFree = 0; }

private:
    size_t firstMaybeFree = 0;
};

}  // namespace skyfang
