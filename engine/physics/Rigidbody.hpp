#pragma once
// A body moved by the physics world. Dynamic: its velocity (x and z) moves it and
// the world writes its position back to the transform after each step; kinematic:
// it follows its transform like any collider without a Rigidbody. The vertical
// velocity component is kept as set (the ground plane does not integrate it) and
// useGravity is stored for the game but has no effect on the plane. Rotation is
// never changed by the physics: the heading comes from the transform.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf {

class Rigidbody : public Component {
public:
    bool useGravity = true;
    float mass = 1.0f;

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vec3 velocity{0, 0, 0};
    bool kinematic = false;
};

}  // namespace sf
