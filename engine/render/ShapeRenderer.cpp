#include "engine/render/ShapeRenderer.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {
namespace {

void Arc(std::vector<Vec2>& out, Vec2 c, float r, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

}  // namespace

std::vector<Vec2> ShapeRenderer::Outline(float r) const {
    std::vector<Vec2> out;
    const int n = segments < 8 ? 8 : segments;
    switch (shape) {
        case Shape::Circle: case Shape::Ring:
            for (int i = 0; i < n; ++i) {
                const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(n);
                out.push_back({std::cos(a) * r, std::sin(a) * r});
            }
            break;
        case Shape::Capsule: {
            const float half = std::max(0.0f, length * 0.5f - r);
            Arc(out, {0, half}, r, 0, Pi, n / 2);
            Arc(out, {0, -half}, r, Pi, 2 * Pi, n / 2);
            break;
        }
        case Shape::Rectangle:
            out = {{-rectSize.x / 2, -rectSize.y / 2}, {rectSize.x / 2, -rectSize.y / 2},
                   {rectSize.x / 2, rectSize.y / 2}, {-rectSize.x / 2, rectSize.y / 2}};
            break;
        case Shape::Polygon: out = points; break;
    }
    return out;
}

void ShapeRenderer::Collect(WorldPass& pass) {
    const Transform& t = transform();
    Vec3 center = t.Position() + offset;
    Color c = color;
    float k = 1;
    if (const Animator* anim = FindAnimator()) {
        const AnimatorPose pose = anim->Pose();
        center += pose.offset;
        k = pose.scale;
        c = Flash(c, pose.flash);
        c.a *= pose.alpha;
    }
    if (c.a <= 0) return;
    const Vec3 s = t.LossyScale();
    const Quat rot = t.Rotation();
    const Camera& cam = pass.Cam();
    const Vec3 right = CameraRight(cam), up = CameraUp(cam);
    // Local 2D -> world: on the ground through the object's rotation, upright in the
    // plane facing the camera.
    auto toWorld = [&](Vec2 p) {
        if (onGround) return center + rot * Vec3{p.x * s.x * k, 0, p.y * s.z * k};
        return center + right * (p.x * s.x * k) + up * (p.y * s.y * k);
    };
    std::vector<Vec3> world;
    for (Vec2 p : Outline(radius)) world.push_back(toWorld(p));
    if (shape == Shape::Ring)
        for (Vec2 p : Outline(innerRadius)) world.push_back(toWorld(p));
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    float depth = 0;
    if (shape != Shape::Ring) {
        if (!ProjectConvex(cam, world.data(), nullptr, world.size(), c, verts, idx, depth)) return;
    } else {
        // A ring is a band of quads, each convex on its own.
        const size_t n = world.size() / 2;
        float sum = 0;
        int parts = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const Vec3 quad[4] = {world[i], world[j], world[n + j], world[n + i]};
            float d = 0;
            if (ProjectConvex(cam, quad, nullptr, 4, c, verts, idx, d)) {
                sum += d;
                ++parts;
            }
        }
        if (parts == 0) return;
        depth = sum / static_cast<float>(parts);
    }
    pass.Begin(depth, sortingOrder).Triangles(verts, idx);
    pass.End();
}

}  // namespace sf
