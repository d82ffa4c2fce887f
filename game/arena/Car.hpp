#pragma once
// One car of the car spawner: its object and the spline follower that drives it. At
// the end of its path the car leaves the road (becomes inactive) and its follower
// goes back to the start, ready for the next launch.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class GameObject;
class SplineFollower;
}

namespace skyfang {

struct Car {
    sf::Handle<sf::GameObject> CarGO;
    sf::Handle<sf::SplineFollower> Spline;
    sf::Subscription endOfPath;
};

}  // namespace skyfang
