/*
 * Draws a flat shape into a WorldPass, either as a baked picture or as triangles projected this
 * frame. Collect applies the animator's pose to centre, colour and scale, leaves early when
 * nothing can show, and for a small, unflashing shape under a perspective camera tries DrawBaked,
 * which finds or bakes a picture in the cache of Graphics. When that path does not apply or
 * returns false, Collect sends the Outline points through toWorld and ProjectConvex instead. Both
 * paths build on Outline, so a new kind of shape needs a case there, in Extent and in Collect's
 * reach estimate.
 */
#include "engine/render/ShapeRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ShapeBakes.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {
namespace {

// Appends steps + 1 points, both ends included; steps divides, so it must not be zero.
void Arc(std::vector<Vec2>& out, Vec2 c, float r, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

}  // namespace

// Points run in order around the shape without repeating the first for a circle or ring. Their
// count depends on segments alone there, so a ring's outer and inner outlines pair up index by
// index. Rectangle and Polygon ignore r.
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
            // Distance from the middle to each cap's centre: length 3 with r 0.5 gives 1, so the
            // tips lie at 1.5. A capsule shorter than its width gets 0 and becomes a circle. The
            // long sides are not listed: they arise where one arc's end joins the other's start.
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

float ShapeRenderer::Extent() const {
    switch (shape) {
        case Shape::Circle: case Shape::Ring: return std::fabs(radius);
        case Shape::Capsule: return std::max(std::fabs(radius), std::fabs(length) * 0.5f);
        case Shape::Rectangle: return 0.5f * std::sqrt(rectSize.x * rectSize.x + rectSize.y * rectSize.y);
        case Shape::Polygon: {
            float far = 0;
            for (Vec2 p : points) far = std::max(far, p.Length());
            return far;
        }
    }
    return 0;
}

void ShapeRenderer::OnEnable() {
    // A move in the hierarchy may bring another animator.
    animatorLooked = false;
    WorldDrawable::OnEnable();
}

// Hashes the exact bits of the fields, so the smallest change gives another key. offset and
// onGround are left out because they reach the picture only through the centre and axes given to
// DrawBaked. c is the colour after pose and fading, so each alpha has its own picture.
uint64_t ShapeRenderer::ShapeKey(Color c) const {
    auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return uint64_t{u};
    };
    uint64_t k = MixKey(0x5a11e5, static_cast<uint64_t>(shape));
    for (float f : {c.r, c.g, c.b, c.a, radius, innerRadius, length, rectSize.x, rectSize.y})
        k = MixKey(k, bits(f));
    k = MixKey(k, static_cast<uint64_t>(segments));
    if (shape == Shape::Polygon)
        for (Vec2 p : points) k = MixKey(MixKey(k, bits(p.x)), bits(p.y));
    return k;
}

// The shape's local x and y axes (world vectors of its unit lengths) projected around
// its centre, quantised as ShapeStack's are, pick the picture.
bool ShapeRenderer::DrawBaked(WorldPass& pass, Vec3 center, Vec3 axisX, Vec3 axisY, Color c, float depth) {
    auto* g = engine().Get<Graphics>();
    if (!g || !g->UseBakes()) return false;
    const Vec3 at3 = pass.ToScreen(center);
    const Vec3 px = pass.ToScreen(center + axisX), py = pass.ToScreen(center + axisY);
    const Vec2 at{at3.x, at3.y};
    const Vec2 axes[2] = {Vec2{px.x, px.y} - at, Vec2{py.x, py.y} - at};
    // The floor keeps log2 finite and the division by unit sound when both axes shrink to nothing.
    const float size = std::max({axes[0].Length(), axes[1].Length(), 1e-3f});
    sizeStep.Of(size);
    const float unit = sizeStep.unit;
    uint64_t key = MixKey(ShapeKey(c), static_cast<uint32_t>(sizeStep.step));
    Vec2 q[2];
    // Rounds the axes to 1/64 of unit and rebuilds them from the rounded numbers, so the picture
    // depends on nothing but its key. An axis of (100, 0) pixels as the longer one gives step 159
    // and unit about 98.7; x becomes 65 and is drawn as about 100.2 pixels.
    for (int i = 0; i < 2; ++i) {
        const auto qx = RoundKey(axes[i].x / unit * 64.0f);
        const auto qy = RoundKey(axes[i].y / unit * 64.0f);
        key = MixKey(MixKey(key, static_cast<uint32_t>(qx)), static_cast<uint32_t>(qy));
        q[i] = Vec2{static_cast<float>(qx), static_cast<float>(qy)} * (unit / 64.0f);
    }
    ShapeBakes& bakes = g->Bakes();
    const ShapeBakes::Baked* baked = bakes.Find(key, bakeHint);
    if (baked && !baked->sprite) return false;  // refused before: too large on screen
    if (!baked) {
        auto map = [&](Vec2 p) { return q[0] * p.x + q[1] * p.y; };
        std::vector<ShapeBakes::Polygon> polygons;
        const auto outer = Outline(radius);
        if (shape != Shape::Ring) {
            auto& poly = polygons.emplace_back();
            poly.color = c;
            for (Vec2 p : outer) poly.points.push_back(map(p));
        } else {
            // A band of quads, as the projected ring is drawn.
            const auto inner = Outline(innerRadius);
            for (size_t i = 0; i < outer.size(); ++i) {
                const size_t j = (i + 1) % outer.size();
                polygons.push_back({{map(outer[i]), map(outer[j]), map(inner[j]), map(inner[i])}, c});
            }
        }
        baked = bakes.Bake(key, polygons);
        if (!baked) return false;
    }
    const float w = static_cast<float>(baked->sprite->Width()), h = static_cast<float>(baked->sprite->Height());
    // Whole-pixel corner, so the picture's pixels land one to one on the screen's: at.x 100.3 with
    // anchor 12 gives 88. The tint is white because the colour is already in the picture.
    const Rect r{std::floor(at.x - baked->anchor.x + 0.5f), std::floor(at.y - baked->anchor.y + 0.5f), w, h};
    pass.Begin(depth, sortingOrder).Quad(r, Color::White(), baked->sprite);
    pass.End();
    return true;
}

void ShapeRenderer::Collect(WorldPass& pass) {
    const Transform& t = transform();
    Vec3 center = t.Position() + offset;
    Color c = color;
    float k = 1;
    float flash = 0;
    // Searches again when a found animator has gone, but not each frame for a shape that never had
    // one; OnEnable clears animatorLooked to force a new search.
    if (!animatorLooked || (animator.Get() == nullptr && hadAnimator)) {
        // Looked up once: a shape and its animator stay together.
        const Animator* found = FindAnimator();
        animator = const_cast<Animator*>(found);
        hadAnimator = found != nullptr;
        animatorLooked = true;
    }
    if (const Animator* anim = animator.Get()) {
        const AnimatorPose pose = anim->Pose();
        center += pose.offset;
        k = pose.scale;
        c = Flash(c, pose.flash);
        c.a *= pose.alpha;
        flash = pose.flash;
    }
    c.a *= SeeThroughFactor(pass);
    if (c.a <= 0) return;
    const Vec3 s = t.LossyScale();
    // Nothing of it can be seen: skip the shape's arithmetic. The ball holds every
    // outline point (a rotation keeps lengths; 1 % for rounding).
    {
        const float stretch = onGround ? std::max(std::fabs(s.x), std::fabs(s.z)) : std::max(std::fabs(s.x), std::fabs(s.y));
        if (!pass.MayShow(center, stretch * std::fabs(k) * Extent() * 1.01f + 1e-3f)) return;
    }
    const Quat rot = t.Rotation();
    const Camera& cam = pass.Cam();
    const Vec3 right = pass.CameraRight(), up = pass.CameraUp();
    // Local 2D -> world: on the ground through the object's rotation, upright in the
    // plane facing the camera.
    auto toWorld = [&](Vec2 p) {
        if (onGround) return center + rot * Vec3{p.x * s.x * k, 0, p.y * s.z * k};
        return center + right * (p.x * s.x * k) + up * (p.y * s.y * k);
    };
    // A flash alters c, which is part of the key, so every flash level would need its own picture.
    if (flash <= 0) {
        // Small against its distance: one picture, mapped linearly about the centre.
        const Vec3 axisX = toWorld({1, 0}) - center, axisY = toWorld({0, 1}) - center;
        // Half size in world units: the longer axis times the shape's own half size.
        float reach = std::max(axisX.Length(), axisY.Length());
        if (shape == Shape::Capsule) reach *= std::max(radius, length * 0.5f);
        else if (shape == Shape::Rectangle) reach *= 0.5f * std::max(rectSize.x, rectSize.y);
        else if (shape == Shape::Polygon) {
            float far = 0;
            for (Vec2 p : points) far = std::max(far, p.Length());
            reach *= far;
        } else {
            reach *= radius;
        }
        Vec2 at;
        float depth = 0;
        // Below a tenth of the distance perspective hardly bends the shape, so two projected axes
        // describe it: at depth 20 the reach must stay under 2. A centre that cannot be projected
        // goes on to the point-by-point path.
        if (pass.Project(center, at, depth) && !cam.orthographic && reach < depth * 0.1f) {
            const float perPixel = std::max(pass.WorldPerPixel(depth), 1e-6f);
            const float r = reach / perPixel;
            const Vec2 screen = pass.ScreenSize();
            if (at.x < -r || at.y < -r || at.x > screen.x + r || at.y > screen.y + r) return;
            if (DrawBaked(pass, center, axisX, axisY, c, depth)) return;
        }
    }
    std::vector<Vec3> world;
    // A ring's world holds the n outer points first, then the n inner ones, so inner point i is
    // world[n + i].
    for (Vec2 p : Outline(radius)) world.push_back(toWorld(p));
    if (shape == Shape::Ring)
        for (Vec2 p : Outline(innerRadius)) world.push_back(toWorld(p));
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    float depth = 0;
    if (shape != Shape::Ring) {
        if (!ProjectConvex(pass, world.data(), nullptr, world.size(), c, verts, idx, depth)) return;
    } else {
        // A ring is a band of quads, each convex on its own.
        const size_t n = world.size() / 2;
        float sum = 0;
        int parts = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const Vec3 quad[4] = {world[i], world[j], world[n + j], world[n + i]};
            float d = 0;
            // Quads that fail to project add nothing to sum or parts, so the depth is the mean of
            // those drawn. All share verts and idx and go out in one Triangles call.
            if (ProjectConvex(pass, quad, nullptr, 4, c, verts, idx, d)) {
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
