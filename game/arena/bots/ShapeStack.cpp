#include "game/arena/bots/ShapeStack.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace skyfang {

ShapeStack::Part& ShapeStack::Add(std::vector<sf::Vec2> points, sf::Color color, float height, int wing) {
    parts.push_back({std::move(points), color, height, wing});
    return parts.back();
}

sf::Vec2 ShapeStack::HalfExtent() const {
    if (extentParts == parts.size()) return extent;
    sf::Vec2 e;
    for (const auto& p : parts)
        for (auto q : p.points) e = {std::max(e.x, std::fabs(q.x)), std::max(e.y, std::fabs(q.y))};
    extent = e;
    extentParts = parts.size();
    return e;
}

std::vector<sf::Vec2> ShapeStack::Ellipse(sf::Vec2 c, float rx, float rz, int segments) {
    std::vector<sf::Vec2> out;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * sf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * rz});
    }
    return out;
}

std::vector<sf::Vec2> ShapeStack::Box(sf::Vec2 c, sf::Vec2 h, float degrees) {
    float a = degrees * sf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    std::vector<sf::Vec2> out;
    for (sf::Vec2 p : {sf::Vec2{-h.x, -h.y}, sf::Vec2{h.x, -h.y}, sf::Vec2{h.x, h.y}, sf::Vec2{-h.x, h.y}})
        out.push_back({c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs});
    return out;
}

std::vector<sf::Vec2> ShapeStack::Polygon(std::vector<sf::Vec2> points, sf::Vec2 shift) {
    for (auto& p : points) p += shift;
    return points;
}

void ShapeStack::Collect(sf::WorldPass& pass) {
    const sf::Transform& t = transform();
    const sf::Camera& cam = pass.Cam();
    sf::Vec3 centre = t.Position() + offset;
    float k = 1, alpha = 1, flash = 0, move = 0;
    if (const sf::Animator* anim = FindAnimator()) {
        const sf::AnimatorPose pose = anim->Pose();
        centre += pose.offset;
        k = pose.scale;
        alpha = pose.alpha;
        flash = pose.flash;
        move = anim->GetFloat("Move");
    }
    if (alpha <= 0) return;
    const sf::Vec3 s = t.LossyScale() * k;
    sf::Vec2 at;
    float depth = 0;
    if (!sf::ProjectPoint(cam, centre, at, depth)) return;
    // Off screen by more than its own size: nothing to draw.
    const sf::Vec2 half = HalfExtent();
    const float perPixel = std::max(cam.WorldPerPixel(depth), 1e-6f);
    const float reach = std::max({half.x * s.x, half.y * s.z, 1.0f}) / perPixel;
    const sf::Vec2 screen = pass.ScreenSize();
    if (at.x < -reach || at.y < -reach || at.x > screen.x + reach || at.y > screen.y + reach) return;

    // A thing is small against its distance from the camera: its local axes map to the
    // screen linearly around its centre, which spares a projection per point.
    const sf::Quat rot = t.Rotation();
    sf::Vec2 ax, ay, az;
    float d = 0;
    if (!sf::ProjectPoint(cam, centre + rot * sf::Vec3{s.x, 0, 0}, ax, d) ||
        !sf::ProjectPoint(cam, centre + rot * sf::Vec3{0, s.y, 0}, ay, d) ||
        !sf::ProjectPoint(cam, centre + rot * sf::Vec3{0, 0, s.z}, az, d))
        return;
    ax -= at;
    ay -= at;
    az -= at;
    const float flap = move != 0 ? 0.8f + 0.2f * std::sin(static_cast<float>(engine().time().time) * flapSpeed) : 1.0f;
    sf::DrawList& list = pass.Begin(depth, sortingOrder);
    for (const auto& part : parts) {
        sf::Color c = sf::Flash(part.color, flash);
        c.a *= alpha;
        if (c.a <= 0 || part.points.size() < 3) continue;
        verts.clear();
        idx.clear();
        const sf::Vec2 lift = at + ay * part.height;
        const float fx = part.wing != 0 ? flap : 1.0f;
        for (sf::Vec2 p : part.points) verts.push_back({lift + ax * (p.x * fx) + az * p.y, c, {}});
        for (uint32_t i = 1; i + 1 < verts.size(); ++i)
            for (uint32_t v : {0u, i, i + 1}) idx.push_back(v);
        list.Triangles(verts, idx);
    }
    pass.End();
}

}  // namespace skyfang
