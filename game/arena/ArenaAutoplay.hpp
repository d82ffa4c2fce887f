#pragma once
// The built-in player of an arena match (--autoplay): it steers the player's dragon
// toward the nearest thing it can eat (an active edible object of a group up to its
// level, or a smaller dragon) and away from any bigger dragon that comes within
// fleeRadius, keeps inside the ground, and sidesteps when it is stuck against an
// obstacle. It steers through the scene's joystick (as a gamepad stick, which the
// joystick reads when no finger is on it), so the player's own input path runs
// headless, and it touches the screen once to end the Tutorial state. On the final
// board it presses continue after a short look.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

class Bot;
class ScoreManager;
class GameManager;
class LeaderboardView;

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
        std::vector<sf::Vec2> blocked;  // food it could not reach lately
    };
    // The heading (unit length, or zero when nothing calls) for one view; chosen gets
    // the food it heads for, if any.
    sf::Vec2 Decide(const View& view, sf::Vec2* chosen = nullptr) const;

    sf::Vec2 Heading() const { return heading; }

    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    View Look(const Bot& self);
    void RefreshCache();
    void Steer(sf::Vec2 dir);
    void Release();
    void PressThroughBoard();
    float boardSeconds = 0;

    // Found again every second: bots appear a few seconds into the match.
    std::vector<sf::Handle<Bot>> dragons;
    sf::Handle<Bot> player;
    sf::Handle<ScoreManager> items;
    sf::Handle<GameManager> manager;
    sf::Handle<LeaderboardView> boardView;
    double cachedAt = -1;
    sf::Vec2 heading;
    sf::Vec2 target;
    bool hasTarget = false;
    struct Blocked { sf::Vec2 at; double until; };
    std::vector<Blocked> blocked;
    sf::Vec2 lastPosition;
    float stuckTime = 0;
    float sidestepTime = 0;
    sf::Vec2 sidestep;
    bool pointerDown = false;
    int heldFrames = 0;
    sf::Vec2 touchPoint;
};

}  // namespace skyfang
