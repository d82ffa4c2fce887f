#pragma once
// The built-in player of an arena match (--autoplay): it steers the player's dragon
// toward the nearest thing it can eat (an active edible object of a group up to its
// level, or a smaller dragon) and away from any bigger dragon that comes within
// fleeRadius, keeps inside the ground, and sidesteps when it is stuck against an
// obstacle. It steers through the scene's joystick (as a gamepad stick, which the
// joystick reads when no finger is on it), so the player's own input path runs
// headless, and it touches the screen once to end the Tutorial state. On the final
// board it presses continue after a short look.
//
// Player models share it (the balance simulator measures each). Every steering model
// sees only what the window shows: food and dragons inside the camera's picture that no
// scenery hides from the camera, the food it may eat as the outlines show it (groups up
// to its level) and other dragons' levels as their badges read. Strong decides every
// frame, at once and precisely, and turns from a bigger dragon from afar. Newcomer is a
// first-time player's size: it decides 3 to 4 times a second and its hand acts 200 to
// 300 ms after what it saw, aims up to 30 degrees off, pushes the stick 70 to 100 %, and
// turns away from a danger mark only within reach. NewcomerSlow decides every 0.7 s with
// the stick at 80 % and aims up to 45 degrees off; NewcomerKeys is a newcomer on the
// arrow keys (eight directions, always full). Idle never steers nor touches (it still
// presses through the final board).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/core/Random.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/MapData.hpp"

namespace skyfang {

class Ads;
class ArenaMarks;
class Bot;
class ScoreManager;
class GameManager;
class LeaderboardView;

enum class PlayerModel { Strong, Newcomer, NewcomerSlow, NewcomerKeys, Idle };
inline constexpr PlayerModel AllPlayerModels[] = {PlayerModel::Strong, PlayerModel::Newcomer, PlayerModel::NewcomerSlow,
                                                  PlayerModel::NewcomerKeys, PlayerModel::Idle};

// "strong", "newcomer", "newcomer-slow", "newcomer-keys", "idle"; false for any other name.
bool ParsePlayerModel(std::string_view name, PlayerModel& out);
const char* PlayerModelName(PlayerModel model);

class ArenaAutoplay : public sf::Component, public ArenaPart {
public:
    struct Skill {
        bool idle = false;
        bool windowView = true;        // sees only what the window shows; false: the whole map
        float decideMin = 0;           // seconds between two decisions, drawn from min..max;
        float decideMax = 0;           // 0 decides every frame
        float delayMin = 0;            // seconds from what it saw to its hand acting on it
        float delayMax = 0;
        float headingErrorDegrees = 0; // each decision's heading is off by up to this much
        float stickMin = 1;            // how far it pushes the stick, drawn per decision
        float stickMax = 1;
        bool keys = false;             // steers with the arrow keys: eight directions
        float fleeRadius = 9;          // plus the bigger dragon's scale; below 0: huntRange
    };
    static Skill SkillOf(PlayerModel model);
    void SetModel(PlayerModel model);
    const Skill& GetSkill() const { return skill; }

    float fleeRadius = 9;      // plus the bigger dragon's scale (Skill sets it)
    float fleeWeight = 2.5f;
    float boundaryMargin = 4;  // starts turning back this far from the ground's edge
    sf::Vec2 groundHalfSize{50, 50};
    sf::Handle<Ads> ads;  // wired by the arena's builder; the no-connection notice lives on it
    // Wired by the arena's builder: the scenery that hides what lies behind it from the
    // camera, and the marks whose badges tell the other dragons' levels.
    std::vector<MapObstacle> scenery;
    sf::Handle<ArenaMarks> marks;
    // How near a bigger bot comes before it may hunt (the map's); a newcomer turns away
    // from a danger mark within it.
    float huntRange = 7;
    sf::Handle<LeaderboardView> boardView;  // the final board, wired by the builder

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

    // The heading steered now (after the reaction delay) and how far the stick is pushed.
    sf::Vec2 Heading() const { return heading; }
    float Stick() const { return stick; }
    // What it saw at its last decision, and how many it made (for tests).
    const View& LastView() const { return lastView; }
    int Decisions() const { return decisions; }

    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    View Look(const Bot& self);
    struct Sight {
        sf::Camera::Projector projection;
        sf::Vec2 size;
        sf::Vec3 eye;
    };
    std::optional<Sight> SightNow() const;
    bool Sees(const std::optional<Sight>& sight, sf::Vec3 point) const;
    struct Bounds {
        sf::Vec2 min, max;  // x, z
        bool Holds(sf::Vec3 p) const { return p.x >= min.x && p.x <= max.x && p.z >= min.y && p.z <= max.y; }
    };
    std::optional<Bounds> GroundShown(float height) const;
    int LevelShown(const Bot& dragon, int own) const;
    sf::Vec2 Imprecise(sf::Vec2 dir);
    void Act(double now);
    void PressKeys(sf::Vec2 dir);
    Skill skill;
    View lastView;
    int decisions = 0;
    // Decisions made and not yet acted on: a hand follows the eye a little later.
    struct Pending { double at; sf::Vec2 heading; float stick; sf::Vec2 target; bool hasTarget; };
    std::vector<Pending> pending;
    float stick = 1;
    sf::Vec2 decided;  // the last decision's heading, before the hand acts on it
    int keysHeld = 0;  // bit per arrow key held: left, right, up, down
    sf::Random rng;
    bool rngSeeded = false;
    float decideIn = 0;
    sf::Vec2 wander;
    void RefreshCache();
    void Steer(sf::Vec2 dir);
    void Release();
    void PressThroughBoard();
    float boardSeconds = 0;

    // Read again every second: bots appear a few seconds into the match.
    std::vector<sf::Handle<Bot>> dragons;
    sf::Handle<Bot> player;
    sf::Handle<ScoreManager> items;
    sf::Handle<GameManager> manager;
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
    double noticeTapAt = -1;  // when the no-connection notice was last tapped
    int heldFrames = 0;
    sf::Vec2 touchPoint;
};

}  // namespace skyfang
