/*
 * Turns world points and convex polygons into screen positions and depths, through a Camera or a
 * WorldPass. ProjectAll gives up at the first point behind the near plane, while both
 * ProjectConvex overloads cut the polygon there in ClipAndProject and keep the rest. The surviving
 * corners are appended to the caller's buffers, so several shapes can share them.
 */
#include "engine/render/WorldMath.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {
namespace {

// A polygon corner during clipping; z is its camera-space depth, kept beside the world position
// because the cut is tested on one and interpolates the other.
struct ClipPoint {
    Vec3 w;
    Vec2 uv;
    float z;
};

}  // namespace

bool ProjectPoint(const Camera& cam, Vec3 world, Vec2& screen, float& depth) {
    const Vec3 s = cam.WorldToScreen(world);
    screen = {s.x, s.y};
    depth = s.z;
    // An orthographic view also accepts points behind the eye, to a distance of farClipPlane.
    return cam.orthographic ? s.z > -cam.farClipPlane : s.z >= cam.nearClipPlane;
}

// On false, screen is already resized and perhaps partly filled, and meanDepth is untouched. An
// empty input succeeds with a depth of 0.
bool ProjectAll(const Camera& cam, const std::vector<Vec3>& world, std::vector<Vec2>& screen, float& meanDepth) {
    screen.resize(world.size());
    float sum = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        float d = 0;
        if (!ProjectPoint(cam, world[i], screen[i], d)) return false;
        sum += d;
    }
    meanDepth = world.empty() ? 0 : sum / static_cast<float>(world.size());
    return true;
}

namespace {

// Clips against the near plane and projects with toScreen (the camera's or a pass's
// WorldToScreen, the same arithmetic).
template <class ToScreen>
bool ClipAndProject(const Quat& inv, Vec3 eye, float nearZ, ToScreen&& toScreen, const Vec3* world, const Vec2* uv,
                    size_t n, Color c, std::vector<Vertex>& verts, std::vector<uint32_t>& idx, float& depth) {
    if (n < 3) return false;
    // Reused between calls: every shape of every frame passes through here.
    thread_local std::vector<ClipPoint> in, out;
    in.resize(n);
    out.clear();
    for (size_t i = 0; i < n; ++i) in[i] = {world[i], uv ? uv[i] : Vec2{}, (inv * (world[i] - eye)).z};
    // One Sutherland-Hodgman pass against z = nearZ.
    for (size_t i = 0; i < n; ++i) {
        const ClipPoint& a = in[i];
        const ClipPoint& b = in[(i + 1) % n];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The ends lie on opposite sides, so the divisor is not zero. With nearZ = 1, a.z = 3
            // and b.z = -1, t is -2 / -4 = 0.5, the middle of the edge.
            const float t = (nearZ - a.z) / (b.z - a.z);
            out.push_back({Vec3::Lerp(a.w, b.w, t), a.uv + (b.uv - a.uv) * t, nearZ});
        }
    }
    if (out.size() < 3) return false;
    // Taken before the vertices are added, so the indices point past those already in the buffer.
    const auto base = static_cast<uint32_t>(verts.size());
    float sum = 0;
    for (const ClipPoint& p : out) {
        const Vec3 s = toScreen(p.w);
        verts.push_back({{s.x, s.y}, c, p.uv});
        sum += p.z;
    }
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 1; i + 1 < out.size(); ++i)
        for (uint32_t v : {0u, i, i + 1}) idx.push_back(base + v);
    depth = sum / static_cast<float>(out.size());
    return true;
}

}  // namespace

bool ProjectConvex(const Camera& cam, const Vec3* world, const Vec2* uv, size_t n, Color c, std::vector<Vertex>& verts,
                   std::vector<uint32_t>& idx, float& depth) {
    if (n < 3) return false;
    const Quat inv = cam.transform().Rotation().Inverse();
    const Vec3 eye = cam.transform().Position();
    const float nearZ = cam.orthographic ? -cam.farClipPlane : cam.nearClipPlane;
    return ClipAndProject(inv, eye, nearZ, [&](Vec3 w) { return cam.WorldToScreen(w); }, world, uv, n, c, verts, idx,
                          depth);
}

bool ProjectConvex(const WorldPass& pass, const Vec3* world, const Vec2* uv, size_t n, Color c,
                   std::vector<Vertex>& verts, std::vector<uint32_t>& idx, float& depth) {
    return ClipAndProject(pass.Inverse(), pass.Eye(), pass.NearZ(), [&](Vec3 w) { return pass.ToScreen(w); }, world,
                          uv, n, c, verts, idx, depth);
}

Vec3 CameraRight(const Camera& cam) { return cam.transform().Right(); }
Vec3 CameraUp(const Camera& cam) { return cam.transform().Up(); }

Color Flash(Color c, float amount) {
    if (amount <= 0) return c;
    const float a = c.a;
    Color out = Color::Lerp(c, Color::White(), Clamp01(amount));
    // Puts the alpha back after the mix, so a flash leaves transparency as it was.
    out.a = a;
    return out;
}

}  // namespace sf
