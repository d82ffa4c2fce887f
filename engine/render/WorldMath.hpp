#pragma once
// Projection helpers shared by the world drawing components.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

class Camera;

// A world point on screen; false when it lies behind the camera's near plane.
bool ProjectPoint(const Camera& cam, Vec3 world, Vec2& screen, float& depth);
// Projects every point; false when any lies behind the near plane.
bool ProjectAll(const Camera& cam, const std::vector<Vec3>& world, std::vector<Vec2>& screen, float& meanDepth);
// Camera right and up in the world, for shapes that face the camera.
Vec3 CameraRight(const Camera& cam);
Vec3 CameraUp(const Camera& cam);
// Mixes towards white (a hit flash).
Color Flash(Color c, float amount);

}  // namespace sf
