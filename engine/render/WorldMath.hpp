#pragma once
// Projection helpers shared by the world drawing components.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

class Camera;
class WorldPass;

// A world point on screen; false when it lies behind the camera's near plane.
bool ProjectPoint(const Camera& cam, Vec3 world, Vec2& screen, float& depth);
// Projects every point; false when any lies behind the near plane.
bool ProjectAll(const Camera& cam, const std::vector<Vec3>& world, std::vector<Vec2>& screen, float& meanDepth);
// The part of a convex polygon (world points, with uvs or null) in front of the
// near plane, projected, as a fan of triangles appended to verts/idx; so a ground
// plane reaching behind the camera still shows its visible part. False when
// nothing is left. depth is the mean depth of what remains.
bool ProjectConvex(const Camera& cam, const Vec3* world, const Vec2* uv, size_t n, Color c, std::vector<Vertex>& verts,
                   std::vector<uint32_t>& idx, float& depth);
// The same through a pass's camera, read once per pass: the same numbers.
bool ProjectConvex(const WorldPass& pass, const Vec3* world, const Vec2* uv, size_t n, Color c,
                   std::vector<Vertex>& verts, std::vector<uint32_t>& idx, float& depth);
// Camera right and up in the world, for shapes that face the camera.
Vec3 CameraRight(const Camera& cam);
Vec3 CameraUp(const Camera& cam);
// Mixes towards white (a hit flash).
Color Flash(Color c, float amount);

}  // namespace sf
