#include "game/autoplay/WindowSight.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"

namespace skyfang {
namespace {

// Where the segment a + t (b - a), t in [lo, hi], lies inside lo..hi of one axis; false
// when it never does.
bool Slab(float a, float d, float min, float max, float& lo, float& hi) {
    if (std::fabs(d) < 1e-7f) return a >= min && a <= max;
    float t0 = (min - a) / d, t1 = (max - a) / d;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    return lo <= hi;
}

bool CutsBox(const MapObstacle& o, sf::Vec3 a, sf::Vec3 b) {
    // In the box's own frame: centred on its footprint, unturned.
    const sf::Quat undo = sf::Quat::Yaw(o.yaw).Inverse();
    const sf::Vec3 la = undo * (a - o.position), lb = undo * (b - o.position);
    const sf::Vec3 d = lb - la;
    float lo = 0, hi = 1;
    return Slab(la.x, d.x, -o.size.x / 2, o.size.x / 2, lo, hi) && Slab(la.y, d.y, 0, o.size.y, lo, hi) &&
           Slab(la.z, d.z, -o.size.z / 2, o.size.z / 2, lo, hi);
}

bool CutsCylinder(const MapObstacle& o, sf::Vec3 a, sf::Vec3 b) {
    const sf::Vec3 la = a - o.position, d = b - a;
    float lo = 0, hi = 1;
    if (!Slab(la.y, d.y, 0, o.size.y, lo, hi)) return false;
    // Where the line is within the radius on the ground plane.
    const float r = o.size.x / 2;
    const float qa = d.x * d.x + d.z * d.z;
    const float qb = 2 * (la.x * d.x + la.z * d.z);
    const float qc = la.x * la.x + la.z * la.z - r * r;
    if (qa < 1e-9f) return qc <= 0;
    const float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return false;
    const float root = std::sqrt(disc);
    const float t0 = (-qb - root) / (2 * qa), t1 = (-qb + root) / (2 * qa);
    return std::max(lo, t0) <= std::min(hi, t1);
}

}  // namespace

bool InCameraView(const sf::Camera& camera, sf::Vec3 point) {
    return InCameraView(camera.Projection(), camera.PixelSize(), point);
}

bool InCameraView(const sf::Camera::Projector& projection, sf::Vec2 size, sf::Vec3 point) {
    const sf::Vec3 s = projection(point);
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= size.x && s.y <= size.y;
}

// Whether the segment's ground track passes within reach of the obstacle's footprint:
// a line farther than its outer radius (and a hair) cannot cut it, and costs no turn.
bool MayCut(const MapObstacle& o, sf::Vec3 a, sf::Vec3 b) {
    // Half the box's sides summed reach at least as far as its corners.
    const float reach = (o.shape == "box" ? 0.5f * (std::fabs(o.size.x) + std::fabs(o.size.z)) : o.size.x / 2) + 0.01f;
    const float dx = b.x - a.x, dz = b.z - a.z, ox = o.position.x - a.x, oz = o.position.z - a.z;
    const float len2 = dx * dx + dz * dz;
    const float t = len2 > 0 ? std::clamp((ox * dx + oz * dz) / len2, 0.0f, 1.0f) : 0.0f;
    const float ex = ox - t * dx, ez = oz - t * dz;
    return ex * ex + ez * ez <= reach * reach;
}

bool HiddenByScenery(const std::vector<MapObstacle>& scenery, sf::Vec3 eye, sf::Vec3 point) {
    for (const auto& o : scenery)
        if (MayCut(o, eye, point) && (o.shape == "box" ? CutsBox(o, eye, point) : CutsCylinder(o, eye, point)))
            return true;
    return false;
}

}  // namespace skyfang
