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
// Three player models share it (the balance simulator measures each): Strong sees the
// whole map and reacts at once; Newcomer sees only food and dragons near its dragon,
// decides again every reaction period with an imprecise heading and notices a bigger
// dragon only when it is close; Idle never steers nor touches (it still presses
// through the final board).
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "game/arena/ArenaContext.hpp"

namespace skyfang {

class Ads;
class Bot;
class ScoreManager;
class GameManager;
class LeaderboardView;

enum class PlayerModel { Strong, Newcomer, Idle };

// "strong", "newcomer", "idle"; false for any other name.
bool ParsePlayerModel(std::string_view name, PlayerModel& out);
const char* PlayerModelName(PlayerModel model);

class ArenaAutoplay : public sf::Component, public ArenaPart {
public:
    struct Skill {
        bool idle = false;
        float viewRadius = 0;          // what it sees around its dragon; 0 sees everything
        float reactionSeconds = 0;     // time between two decisions; 0 decides every frame
        float headingErrorDegrees = 0; // each decision's heading is off by up to this much
        float fleeRadius = 9;          // plus the bigger dragon's scale
    };
    static Skill SkillOf(PlayerModel model);
    void SetModel(PlayerModel model) { skill = SkillOf(model); }
    const Skill& GetSkill() const { return skill; }

    float fleeRadius = 9;      // plus the bigger dragon's scale (Skill sets it)
    float fleeWeight = 2.5f;
    float boundaryMargin = 4;  // starts turning back this far from the ground's edge
    sf::Vec2 groundHalfSize{50, 50};
    sf::Handle<Ads> ads;  // wired by the arena's builder; the no-connection notice lives on it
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

    sf::Vec2 Heading() const { return heading; }

    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    View Look(const Bot& self);
    sf::Vec2 Imprecise(sf::Vec2 dir);
    Skill skill;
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
