#pragma once
// Tweens of a Transform, linked to its object (they die with it) and keyed by the
// transform (Tweens::Kill(&transform) stops them all). They need the Tweens
// service on the transform's engine; without it they return an inactive handle.
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace sf {

class Transform;

Tween DoMove(Transform& t, Vec3 to, float duration);
Tween DoMoveX(Transform& t, float to, float duration);
Tween DoMoveY(Transform& t, float to, float duration);
Tween DoMoveZ(Transform& t, float to, float duration);
Tween DoLocalMove(Transform& t, Vec3 to, float duration);
Tween DoLocalMoveX(Transform& t, float to, float duration);
Tween DoLocalMoveY(Transform& t, float to, float duration);
Tween DoLocalMoveZ(Transform& t, float to, float duration);
Tween DoScale(Transform& t, Vec3 to, float duration);
Tween DoScale(Transform& t, float to, float duration);
Tween DoScaleX(Transform& t, float to, float duration);
Tween DoScaleY(Transform& t, float to, float duration);
Tween DoScaleZ(Transform& t, float to, float duration);
// Local Euler angles in degrees, interpolated per axis.
Tween DoLocalRotate(Transform& t, Vec3 eulerTo, float duration);
// Kills every tween keyed by this transform; returns how many.
int DoKill(Transform& t, bool complete = false);

}  // namespace sf
