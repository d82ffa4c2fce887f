#pragma once
#include "engine/core/Math.hpp"

namespace sf {

class Collider;
class GameObject;

// One collider met by a ray. The pointers are valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    int layer = 0;
    Vec3 point;
    float distance = 0;
};

}  // namespace sf
