/*
 * Maps world points to screen pixels and back for one camera. Lens reduces the field of view or
 * orthographic size to a centre and a pixels-per-unit scale; projection, its inverse, rays and
 * pixel sizing all start from it, so they agree. It is worked out anew on each call, and only a
 * Projector keeps a copy. Enabling the component enters it in the Graphics camera list, disabling
 * takes it out.
 */
#include "engine/render/Camera.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Sprite.hpp"

namespace sf {
namespace {

constexpr float MinDepth = 1e-5f;

}  // namespace

Vec2 Camera::PixelSize() const {
    if (targetTexture && targetTexture->Width() > 0 && targetTexture->Height() > 0)
        return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    if (pixelSizeOverride.x > 0 && pixelSizeOverride.y > 0) return pixelSizeOverride;
    if (auto* g = engine().Get<Graphics>()) return g->ScreenSize();
    return {1280, 720};
}

float Camera::Aspect() const {
    const Vec2 s = PixelSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

CameraLens Camera::Lens() const {
    const Vec2 size = PixelSize();
    Vec2 centre = size * 0.5f;
    float half = size.y * 0.5f;
    // The reference fit is for the screen alone: a render target or an override keeps its own
    // centre and half height.
    if (!targetTexture && !(pixelSizeOverride.x > 0 && pixelSizeOverride.y > 0))
        if (auto* g = engine().Get<Graphics>(); g && g->KeepReferenceVisible()) {
            const Rect frame = g->FitReference().Frame();
            centre = {frame.x + frame.w * 0.5f, frame.y + frame.h * 0.5f};
            half = frame.h * 0.5f;
        }
    // At 60 degrees and 720 pixels of height, 360 / tan(30) gives about 623.5; an orthographic
    // size of 5 gives 72. The clamp keeps the tangent positive and finite.
    const float scale = orthographic ? half / (orthographicSize > 0 ? orthographicSize : 1.0f)
                                     : half / std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * Deg2Rad);
    return {centre, scale};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return Projection()(world); }

Camera::Projector Camera::Projection() const {
    const Transform& t = transform();
    return {Lens(), t.Rotation().Inverse(), t.Position(), orthographic};
}

Vec3 Camera::Projector::operator()(Vec3 world) const {
    const Vec3 local = inverse * (world - position);
    float scale = lens.scale;
    if (!orthographic) {
        // The sign survives the clamp: behind the camera the scale is negative and x and y come
        // out mirrored, so z tells whether the point is in view.
        const float d = std::fabs(local.z) < MinDepth ? (local.z < 0 ? -MinDepth : MinDepth) : local.z;
        scale /= d;
    }
    return {lens.centre.x + local.x * scale, lens.centre.y - local.y * scale, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 s) const {
    const CameraLens lens = Lens();
    const Transform& t = transform();
    float scale = lens.scale;
    if (!orthographic) scale /= (std::fabs(s.z) < MinDepth ? MinDepth : s.z);
    const Vec3 local{(s.x - lens.centre.x) / scale, (lens.centre.y - s.y) / scale, s.z};
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 nearPoint = ScreenToWorld({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform().Forward().Normalized()};
    // A second point one unit deeper on the same pixel gives the direction; the ray starts on the
    // near plane, not at the camera.
    const Vec3 far = ScreenToWorld({screen.x, screen.y, nearClipPlane + 1.0f});
    return {nearPoint, (far - nearPoint).Normalized()};
}

bool Camera::ScreenToGround(Vec2 screen, float height, Vec3& out) const {
    const Ray ray = ScreenPointToRay(screen);
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    const float dist = (height - ray.origin.y) / ray.direction.y;
    // The plane lies behind the ray's start; out stays untouched.
    if (dist < 0) return false;
    out = ray.GetPoint(dist);
    return true;
}

float Camera::WorldPerPixel(float depth) const {
    const float scale = Lens().scale;
    return orthographic ? 1.0f / scale : std::fabs(depth) / scale;
}

void Camera::OnEnable() {
    if (auto* g = engine().Get<Graphics>()) g->AddCamera(this);
}

void Camera::OnDisable() {
    if (auto* g = engine().Get<Graphics>()) g->RemoveCamera(this);
}

}  // namespace sf
