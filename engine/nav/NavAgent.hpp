#pragma once
// An agent of the navigation crowd: it walks its object over the nav mesh towards
// its destination at up to maxSpeed, steering around obstacles and other agents,
// and its position is written to the transform every frame (x and z; y is kept).
// With canMove false it stands still (the game may move the transform itself: the
// agent is put where the transform is). A destination off the mesh is replaced by
// the nearest point on it. Fields are read every frame.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf {

class NavWorld;

class NavAgent : public Component {
public:
    float maxSpeed = 3.5f;
    float acceleration = 20.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool canMove = true;
    bool updateRotation = true;     // face the direction of travel
    float rotationSpeed = 720.0f;   // degrees per second
    float stoppingDistance = 0.2f;
    // The target must move this far (or a tenth of the way to it, if more)
    // before a new path is asked for.
    float repathDistance = 0.25f;

    void SetDestination(Vec3 target);
    void ClearDestination();
    bool HasDestination() const { return hasDestination; }
    Vec3 Destination() const { return destination; }
    // Within stoppingDistance (on the ground) of the destination's nearest mesh point.
    bool ReachedDestination() const;
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }
    bool OnMesh() const { return crowdIndex >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    int crowdIndex = -1;
    Vec3 destination;
    Vec3 requested;        // the destination last sent to the crowd
    Vec3 meshTarget;       // its nearest point on the mesh
    Vec3 written;          // the position last written to the transform
    Vec3 velocity;
    float appliedSpeed = -1, appliedRadius = -1, appliedAcceleration = -1;
    bool hasDestination = false;
    bool sent = false;
};

}  // namespace sf
