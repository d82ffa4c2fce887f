#pragma once
// Moves the player's zone (the ring under the dragon) after the player with a lag and
// rescales it with the player at every level-up. It detaches from its parent before
// its first frame, so it moves on its own.
//
// LevelUp waits for the end of the frame (the dragon has grown by then), takes the
// player's scale times startScale, and multiplies coeffY by the new level while that
// level is at most 3 (0.2, 0.2, 0.4, 1.2, then unchanged).
#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

class Bot;

class ZoneMover : public sf::Component, public ArenaPart {
public:
    float damping = 10;
    sf::Vec3 offset{0.39f, 12.86f, -15.51f};
    sf::Vec3 startScale{1, 1, 1};
    float coeffY = 0.2f;

    void LevelUp();

    void OnCreate() override;
    void OnStart() override;
    void AfterUpdate() override;
    void OnDestroy() override;

private:
    sf::Routine Rescale();
    sf::Handle<Bot> player;
};

}  // namespace skyfang
