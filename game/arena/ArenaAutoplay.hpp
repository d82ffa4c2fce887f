#pragma once
// The built-in player of an arena match (--autoplay): it steers the player's dragon
// toward the nearest thing it can eat (an active edible object of a group up to its
// level, or a smaller dragon) and away from any bigger dragon that comes within
// fleeRadius, keeps inside the ground, and sidesteps when it is stuck against an
// obstacle. It steers through the scene's joystick, the way a player would, so the
// same input path runs headless; the first steer also ends the Tutorial state.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

class Bot;
class ScoreManager;

class ArenaAutoplay : public sf::Component {
public:
    float fleeRadius = 9;      // plus the bigger dragon's scale
    float fleeWeight = 2.5f;
    float boundaryMargin = 4;  // starts turning back this far from the ground's edge
    sf::Vec2 groundHalfSize{50, 50};

    // What the player sees when it decides: edible points and other dragons.
    struct Dragon {
        sf::Vec2 position;
        int level = 0;
        float reach = 0;  // extra flee distance (its size)
    };
    struct View {
        sf::Vec2 self;
        int level = 0;
        std::vector<sf::Vec2> food;
        std::vector<Dragon> dragons;
    };
    // The heading (unit length, or zero when nothing calls) for one view.
    sf::Vec2 Decide(const View& view) const;

    sf::Vec2 Heading() const { return heading; }

    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    View Look(const Bot& self);
    void RefreshCache();
    void Steer(sf::Vec2 dir);
    void Release();

    // Found again every second: bots appear a few seconds into the match.
    std::vector<sf::Handle<Bot>> dragons;
    sf::Handle<Bot> player;
    sf::Handle<ScoreManager> items;
    double cachedAt = -1;
    sf::Vec2 heading;
    sf::Vec2 lastPosition;
    float stuckTime = 0;
    float sidestepTime = 0;
    sf::Vec2 sidestep;
    bool pointerDown = false;
    sf::Vec2 stickCentre;
};

}  // namespace skyfang
