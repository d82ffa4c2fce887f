#pragma once
// What a person at the window sees of the arena: a point is seen when it lies inside
// the camera's picture and no scenery stands between the camera and it. Scenery is the
// map's obstacles as they are drawn: a box of size.x by size.z turned by yaw, or an
// upright cylinder of diameter size.x, both size.y tall from their position up.
#include <vector>

#include "engine/core/Math.hpp"
#include "game/arena/MapData.hpp"

#include "engine/render/Camera.hpp"

namespace skyfang {

// Inside the camera's picture (in front of it and within its pixels).
bool InCameraView(const sf::Camera& camera, sf::Vec3 point);
// The same through a projection and picture size read once for many points.
bool InCameraView(const sf::Camera::Projector& projection, sf::Vec2 pixelSize, sf::Vec3 point);

// Whether some obstacle cuts the straight line from eye to point.
bool HiddenByScenery(const std::vector<MapObstacle>& scenery, sf::Vec3 eye, sf::Vec3 point);

}  // namespace skyfang
