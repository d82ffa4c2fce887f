#pragma once
// Moves the arena camera after the player's dragon with a lag, and pulls it up and
// back at every level the player reaches. The rotation is never changed.
//
// When created it measures its offset from the player and adds LevelUp to the
// player's OnGrow (removed when the rig is destroyed). After all per-frame updates it
// closes damping * dt of the gap to player + offset + (0, zoom, -zoom), and keeps the
// camera's see-through focus on the dragon's body (scaled with it), so scenery between
// the camera and the player is drawn faded; none once the dragon is gone.
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

class Bot;

class CameraRig : public sf::Component, public ArenaPart {
public:
    float damping = 10;
    // Zoom added on reaching each level: entry k on reaching level k + 1.
    std::vector<float> steps;
    float zoom = 0;
    sf::Vec3 offset{0.39f, 12.86f, -15.51f};

    void LevelUp();

    void OnCreate() override;
    void AfterUpdate() override;
    void OnDestroy() override;

private:
    sf::Handle<Bot> player;
};

}  // namespace skyfang
