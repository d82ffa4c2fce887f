/*
 * Turns a sprite in the world into drawing on a WorldPass. Collect works out centre, colour and
 * scale, all of which an Animator's pose can change. It then passes a Ground sprite to
 * CollectGround, which projects the four corners of a flat quad, or projects the centre alone and
 * builds a rectangle around it on screen.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {

void SpriteRenderer::Collect(WorldPass& pass) {
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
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
    if (facing == Facing::Ground) {
        CollectGround(pass, center, {size.x * std::fabs(scale.x) * k, size.y * std::fabs(scale.z) * k}, c);
        return;
    }
    Vec2 at;
    float depth = 0;
    if (!pass.Project(center, at, depth)) return;
    // Pixels per world unit at this depth: at 0.02 units per pixel, a sprite 2 units wide covers
    // 100 pixels.
    const float px = 1.0f / pass.WorldPerPixel(depth);
    const float w = size.x * std::fabs(scale.x) * k * px, h = size.y * std::fabs(scale.y) * k * px;
    const Rect r{at.x - w * pivot.x, at.y - h * pivot.y, w, h};
    // Off-screen sprites cost nothing to skip and a lot to rasterise.
    const Vec2 screen = pass.ScreenSize();
    // A turned sprite can reach outside its unturned rectangle, so the test widens that by the
    // longer side, 100 pixels for 40 x 100.
    const float reach = rotation != 0 ? std::max(r.w, r.h) : 0;
    if (r.x - reach > screen.x || r.y - reach > screen.y || r.x + r.w + reach < 0 || r.y + r.h + reach < 0) return;
    const Rect uv = flipX ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1};
    pass.Begin(depth, sortingOrder).Quad(r, c, sprite, rotation, pivot, uv);
    pass.End();
}

void SpriteRenderer::CollectGround(WorldPass& pass, Vec3 center, Vec2 worldSize, Color c) {
    const Quat rot = transform().Rotation();
    const float hw = worldSize.x * 0.5f, hh = worldSize.y * 0.5f;
    // Far edge (+Z) at the top of the picture.
    const std::vector<Vec3> corners = {center + rot * Vec3{-hw, 0, hh}, center + rot * Vec3{hw, 0, hh},
                                       center + rot * Vec3{hw, 0, -hh}, center + rot * Vec3{-hw, 0, -hh}};
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // Listed in the order of corners, with v 0 on the far edge; flipX swaps only u, so the quad
    // itself stays put.
    const Vec2 uvs[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    float depth = 0;
    if (!ProjectConvex(pass, corners.data(), uvs, 4, c, v, idx, depth)) return;
    pass.Begin(depth, sortingOrder).Triangles(v, idx, sprite);
    pass.End();
}

}  // namespace sf
