/*
 * Draws a stack of flat parts as one item of the world pass. Collect combines the object's
 * transform with its animator's pose, drops what is invisible or off screen, and projects the
 * centre and three local axes. A still, opaque stack then goes to DrawBaked, which finds or makes
 * a picture under a key of look, size and slant; if that fails, or the stack is animated, the
 * parts are sent as triangles. The camera values are shared by the stacks, while the extent and
 * look key are cached in each stack.
 */
#include "game/arena/bots/ShapeStack.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ShapeBakes.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace skyfang {
namespace {

// The camera's projection, taken once per frame: the same arithmetic as
// Camera::WorldToScreen without walking the camera's transform for every point.
struct View {
    const sf::Camera* cam = nullptr;
    uint64_t frame = ~0ull;
    sf::Vec3 position;
    sf::Quat inverse;
    sf::Vec2 centre;
    float scale = 1;
    bool orthographic = false;
    float nearClip = 0.3f, farClip = 1000;

    sf::ShapeBakes* bakes = nullptr;

    void Take(const sf::Camera& c, uint64_t now, sf::Engine& engine) {
        // Later stacks of the same frame and camera reuse the values, so the camera is read by the
        // first one only.
        if (cam == &c && frame == now) return;
        cam = &c;
        frame = now;
        auto* g = engine.Get<sf::Graphics>();
        bakes = g && g->UseBakes() ? &g->Bakes() : nullptr;
        position = c.transform().Position();
        inverse = c.transform().Rotation().Inverse();
        orthographic = c.orthographic;
        nearClip = c.nearClipPlane;
        farClip = c.farClipPlane;
        const sf::CameraLens lens = c.Lens();
        centre = lens.centre;
        scale = lens.scale;
    }
    // Gives the screen point and the depth along the view; false means the point is outside the
    // accepted depth. With scale 800 in perspective, local (1, 2, 10) has k = 80 and lands 80
    // pixels right of the centre and 160 above it, as screen y grows downward.
    bool Project(sf::Vec3 world, sf::Vec2& screen, float& depth) const {
        const sf::Vec3 local = inverse * (world - position);
        float k = scale;
        // Keeps the divisor away from zero without changing its sign.
        if (!orthographic) k /= std::fabs(local.z) < 1e-5f ? (local.z < 0 ? -1e-5f : 1e-5f) : local.z;
        screen = {centre.x + local.x * k, centre.y - local.y * k};
        depth = local.z;
        return orthographic ? depth > -farClip : depth >= nearClip;
    }
    // At depth 10 and scale 800 a perspective pixel covers 0.0125 units.
    float WorldPerPixel(float depth) const { return orthographic ? 1.0f / scale : std::fabs(depth) / scale; }
};

View view;

}  // namespace

// The returned reference holds only until parts grows again, since the vector may move its
// elements.
ShapeStack::Part& ShapeStack::Add(std::vector<sf::Vec2> points, sf::Color color, float height, int wing) {
    parts.push_back({std::move(points), color, height, wing});
    return parts.back();
}

void ShapeStack::OnEnable() {
    // A move in the hierarchy (a model detached to play its death) may bring another animator.
    animatorLooked = false;
    WorldDrawable::OnEnable();
}

// Measured from the local origin, not between the edges: a part from x = -3 to 1 gives 3. It also
// refreshes tallest, which Collect reads afterwards.
sf::Vec2 ShapeStack::HalfExtent() const {
    if (extentParts == parts.size()) return extent;
    sf::Vec2 e;
    tallest = 0;
    for (const auto& p : parts) {
        tallest = std::max(tallest, p.height);
        for (auto q : p.points) e = {std::max(e.x, std::fabs(q.x)), std::max(e.y, std::fabs(q.y))};
    }
    extent = e;
    extentParts = parts.size();
    return e;
}

// Mixes colours, heights, wing sides and points in list order, so the same parts in another order
// make another key. The same pass refreshes wings.
uint64_t ShapeStack::LookKey() const {
    if (lookParts == parts.size()) return lookKey;
    auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return uint64_t{u};
    };
    uint64_t k = 0x5ca1ab1e;
    wings = false;
    for (const auto& p : parts) {
        for (float f : {p.color.r, p.color.g, p.color.b, p.color.a, p.height}) k = sf::MixKey(k, bits(f));
        // Shifts -1, 0 and 1 to 1, 2 and 3, so no negative number is converted.
        k = sf::MixKey(k, static_cast<uint64_t>(p.wing + 2));
        for (sf::Vec2 q : p.points) k = sf::MixKey(sf::MixKey(k, bits(q.x)), bits(q.y));
        wings = wings || p.wing != 0;
    }
    lookKey = k;
    lookParts = parts.size();
    return k;
}

bool ShapeStack::HasWings() const {
    // Called for its side effect: it brings wings up to date when the number of parts has changed.
    LookKey();
    return wings;
}

// The axes (where local x, y and z of unit length land on screen, in pixels) are
// quantised: size to 1/24 of an octave, the slant to 1/64 of the size, so things at
// nearby depths and places on screen share one picture.
bool ShapeStack::DrawBaked(sf::WorldPass& pass, sf::ShapeBakes& bakes, sf::Vec2 at, const sf::Vec2 axes[3], float depth) {
    // The lower bound keeps the divisions by the size step away from zero.
    const float size = std::max({axes[0].Length(), axes[1].Length(), axes[2].Length(), 1e-3f});
    sizeStep.Of(size);
    const float unit = sizeStep.unit;
    uint64_t key = sf::MixKey(LookKey(), static_cast<uint64_t>(static_cast<uint32_t>(sizeStep.step)));
    sf::Vec2 q[3];
    for (int i = 0; i < 3; ++i) {
        const auto qx = sf::RoundKey(axes[i].x / unit * 64.0f);
        const auto qy = sf::RoundKey(axes[i].y / unit * 64.0f);
        key = sf::MixKey(sf::MixKey(key, static_cast<uint32_t>(qx)), static_cast<uint32_t>(qy));
        // The picture is built from these rounded axes, not the exact ones, so that it depends on
        // nothing outside its key. With unit 60, an axis component of 30 is stored as 32.
        q[i] = sf::Vec2{static_cast<float>(qx), static_cast<float>(qy)} * (unit / 64.0f);
    }
    const sf::ShapeBakes::Baked* baked = bakes.Find(key, bakeHint);
    if (baked && !baked->sprite) return false;  // refused before: too large on screen
    if (!baked) {
        std::vector<sf::ShapeBakes::Polygon> polygons;
        for (const auto& part : parts) {
            if (part.color.a <= 0 || part.points.size() < 3) continue;
            auto& poly = polygons.emplace_back();
            poly.color = part.color;
            // Height moves the whole outline along the projected y axis.
            const sf::Vec2 lift = q[1] * part.height;
            for (sf::Vec2 p : part.points) poly.points.push_back(lift + q[0] * p.x + q[2] * p.y);
        }
        baked = bakes.Bake(key, polygons);
        // On false, Collect goes on to draw the triangles itself.
        if (!baked) return false;
    }
    const float w = static_cast<float>(baked->sprite->Width()), h = static_cast<float>(baked->sprite->Height());
    // Whole pixels: the picture is copied, never resampled.
    const sf::Rect r{std::floor(at.x - baked->anchor.x + 0.5f), std::floor(at.y - baked->anchor.y + 0.5f), w, h};
    pass.Begin(depth, sortingOrder).Quad(r, sf::Color::White(), baked->sprite);
    pass.End();
    return true;
}

// Starts at (rx, 0) from the centre and does not repeat the first point; 4 segments give the four
// axis ends.
std::vector<sf::Vec2> ShapeStack::Ellipse(sf::Vec2 c, float rx, float rz, int segments) {
    std::vector<sf::Vec2> out;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * sf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * rz});
    }
    return out;
}

// The corners go round the outline in order, as the triangle fan needs. At 90 degrees with half
// size (2, 1), corner (2, 1) turns to (-1, 2).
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
    // Searches again only if an animator was found earlier and is now gone; a stack that had none
    // waits for the next OnEnable.
    if (!animatorLooked || (animator.Get() == nullptr && hadAnimator)) {
        // Looked up once: the parts of a dragon and its animator stay together.
        const sf::Animator* found = FindAnimator();
        animator = const_cast<sf::Animator*>(found);
        hadAnimator = found != nullptr;
        animatorLooked = true;
    }
    if (const sf::Animator* anim = animator.Get()) {
        const sf::AnimatorPose pose = anim->Pose();
        centre += pose.offset;
        k = pose.scale;
        alpha = pose.alpha;
        flash = pose.flash;
        move = anim->GetFloat("Move");
    }
    // Faded while it stands between the camera and the player (its see-through box).
    alpha *= SeeThroughFactor(pass);
    if (alpha <= 0) return;
    // Must come before the first Project, which reads these values.
    view.Take(cam, engine().time().frameCount, engine());
    sf::Vec2 at;
    float depth = 0;
    if (!view.Project(centre, at, depth)) return;
    const sf::Vec3 s = t.LossyScale() * k;
    // Off screen by more than its own size: nothing to draw.
    const sf::Vec2 half = HalfExtent();
    const float perPixel = std::max(view.WorldPerPixel(depth), 1e-6f);
    // Half sizes 2 and 3, tallest 1 and scale 1 at 0.0125 units per pixel give (3 + 1) / 0.0125 =
    // 320 pixels.
    const float reach = (std::max({half.x * s.x, half.y * s.z, 1.0f}) + tallest * s.y) / perPixel;
    const sf::Vec2 screen = pass.ScreenSize();
    if (at.x < -reach || at.y < -reach || at.x > screen.x + reach || at.y > screen.y + reach) return;

    // A thing is small against its distance from the camera: its local axes map to the
    // screen linearly around its centre, which spares a projection per point.
    const sf::Quat rot = t.Rotation();
    sf::Vec2 ax, ay, az;
    float d = 0;
    if (!view.Project(centre + rot * sf::Vec3{s.x, 0, 0}, ax, d) ||
        !view.Project(centre + rot * sf::Vec3{0, s.y, 0}, ay, d) ||
        !view.Project(centre + rot * sf::Vec3{0, 0, s.z}, az, d))
        return;
    // From here the axes are offsets from the centre, so a point is at plus a weighted sum of
    // them.
    ax -= at;
    ay -= at;
    az -= at;
    const bool flapping = move != 0 && HasWings();
    // A baked picture holds fixed colours and wing positions, so fading, flashing or flapping
    // stacks cannot use it.
    if (alpha >= 1 && flash <= 0 && !flapping && view.bakes) {
        const sf::Vec2 axes[3] = {ax, ay, az};
        if (DrawBaked(pass, *view.bakes, at, axes, depth)) return;
    }
    // Swings between 0.6 and 1, and stays 1 at rest.
    const float flap = move != 0 ? 0.8f + 0.2f * std::sin(static_cast<float>(engine().time().time) * flapSpeed) : 1.0f;
    // All parts go out as one batch of triangles, in list order.
    verts.clear();
    // clear() keeps the memory, so later frames can reuse it.
    idx.clear();
    for (const auto& part : parts) {
        sf::Color c = sf::Flash(part.color, flash);
        c.a *= alpha;
        if (c.a <= 0 || part.points.size() < 3) continue;
        const auto first = static_cast<uint32_t>(verts.size());
        const sf::Vec2 lift = at + ay * part.height;
        // Only x is scaled, which draws a wing toward the body: x = 2 at 0.6 becomes 1.2.
        const float fx = part.wing != 0 ? flap : 1.0f;
        for (sf::Vec2 p : part.points) verts.push_back({lift + ax * (p.x * fx) + az * p.y, c, {}});
        const auto n = static_cast<uint32_t>(part.points.size());
        // A fan from the first point, correct only for convex outlines: 5 points give (0,1,2),
        // (0,2,3) and (0,3,4).
        for (uint32_t i = 1; i + 1 < n; ++i)
            for (uint32_t v : {0u, i, i + 1}) idx.push_back(first + v);
    }
    if (verts.empty()) return;
    pass.Begin(depth, sortingOrder).Triangles(verts, idx);
    pass.End();
}

}  // namespace skyfang
