#pragma once
// The built-in player of the hangar (--autoplay): it closes or uses the top window
// (its player in HangarActions, by window id), tries the features' idle actions every few seconds
// when there is nothing to merge or buy and every ten seconds in any case,
// merges every same-level pair it sees by a real drag through the injected pointer,
// buys the offered dragon while it can pay and a cell is free (while a feature asks it
// to stay, only stayLevelPause after the last new level), and presses play as soon
// as a new dragon level is reached (to try it in the arena; not while a feature asks it
// to stay, HangarActions::Stays) or once playAfterSeconds
// have passed, so soak runs and demos go on without a person at a player's pace.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/autoplay/HangarActions.hpp"
#include "game/autoplay/HangarFeatures.hpp"

namespace skyfang {

class Ads;
class Loader;
class Merge;

class HangarAutoplay : public sf::Component {
public:
    float playAfterSeconds = 240;  // most game seconds in the hangar (after the loading cover) before play
    bool playOnNewLevel = true;    // a new dragon level takes the new dragon to the arena at once
    float thinkInterval = 0.3f;   // seconds between two decisions
    int dragFrames = 8;           // frames a drag takes from press to release
    float actionInterval = 4;     // seconds between two idle actions (speed-up, chest ...)
    float busyActionInterval = 10;  // the same while there is still something to merge or buy
    // While a feature asks it to stay (the tutorial walking a newcomer through its first
    // visit), it buys nothing for this long after each new level: a newcomer looks at the
    // new dragon and the hints before buying on, so the first levels do not come in a rush.
    float stayLevelPause = 75;
    int Drags() const { return drags; }

    // Wired by the hangar's builder; the loading cover and the ad service may be missing.
    HangarFeatures features;
    sf::Handle<Loader> loader;
    sf::Handle<Ads> ads;

    // The window players (null before the first frame); tests add their own.
    WindowPlayers* Windows() { return actions ? &actions->Windows() : nullptr; }

    void OnStart() override;

private:
    sf::Routine Think();
    sf::Routine DragOnto(sf::Handle<Merge> from, sf::Handle<Merge> to);
    bool FindPair(sf::Handle<Merge>& a, sf::Handle<Merge>& b) const;
    bool CanBuy() const;

    std::unique_ptr<HangarActions> actions;
    int drags = 0;
    sf::Subscription loaded;
    bool coverGone = false;
    double lastAction = -1e9;
    static constexpr double coverTimeout = 8;
};

}  // namespace skyfang
