#pragma once
// A perspective (or orthographic) camera: position and rotation come from its
// object's Transform (the game keeps the rotation fixed and moves the camera).
// The camera looks along its forward (+Z); screen x grows to the right, y down.
// Depth is the distance along the camera's forward, so a point's screen position and
// depth give it back exactly (ScreenToWorld(WorldToScreen(p)) == p).
//
// The projection uses the pixel size of what the camera films: its targetTexture
// when it has one, else the Graphics screen (1280 x 720 when there is no Graphics).
// With GraphicsConfig::keepReferenceVisible a screen camera films as the canvases lay
// out: fieldOfView spans the reference's height at the canvases' scale, centred where
// they centre the reference, so the world stays under the interface on any screen
// (a narrow screen sees more above and below, a wide one more at the sides).
// Enabled cameras register with Graphics; the main camera films the world pass.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf {

class Sprite;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Where the camera's axis meets the screen (pixels) and the pixels per world unit at
// depth 1 (orthographic: at any depth).
struct CameraLens {
    Vec2 centre;
    float scale = 1;
};

class Camera : public Component {
public:
    float fieldOfView = 60;        // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;    // half the view's height in world units
    Color backgroundColor = Color::Rgba8(49, 77, 121);
    bool clearBackground = true;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws objects on layer n
    // When set, the camera films into this sprite (see SpriteRegistry::AddRenderTarget)
    // instead of the screen; a UI image showing the sprite shows the film.
    Sprite* targetTexture = nullptr;
    // What scenery must not hide (the player's own dragon): a ball of seeThroughRadius
    // world units at seeThroughFocus. Drawables with a see-through volume that the line
    // from the camera to it crosses are drawn faded (WorldDrawable::seeThroughHalf).
    // A radius of 0 keeps every drawable opaque.
    Vec3 seeThroughFocus;
    float seeThroughRadius = 0;

    Vec2 PixelSize() const;
    float Aspect() const;
    CameraLens Lens() const;
    // World point -> (x, y) in pixels and z = depth in front of the camera (negative
    // behind it).
    Vec3 WorldToScreen(Vec3 world) const;
    // WorldToScreen for many points at one moment: the lens and the camera's pose are
    // read once (the very same arithmetic per point). Valid until the camera, its
    // transform or the screen changes.
    struct Projector {
        CameraLens lens;
        Quat inverse;
        Vec3 position;
        bool orthographic = false;
        Vec3 operator()(Vec3 world) const;
    };
    Projector Projection() const;
    // (x, y) pixels and z = depth -> the world point.
    Vec3 ScreenToWorld(Vec3 screenWithDepth) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Where the ray through a screen point meets the horizontal plane y = height
    // (false when it runs parallel to it or away from it).
    bool ScreenToGround(Vec2 screen, float height, Vec3& out) const;
    // World units per pixel at a depth (for sizing world texts and sprites).
    float WorldPerPixel(float depth) const;
    bool Culls(int layer) const { return layer < 0 || layer > 31 || !(cullingMask & (1u << layer)); }

    void OnEnable() override;
    void OnDisable() override;

    // For projection without a Graphics (tools, tests); zero uses the screen.
    Vec2 pixelSizeOverride;
};

}  // namespace sf
