#pragma once
// Gathers the world seen by one camera: each drawable opens an item at its depth,
// draws screen-space pieces into the list Begin returns, and closes it with End.
// AppendSorted then writes all items into a frame's list by sortingOrder, then back
// to front (larger depth first); ties keep the order they were collected in.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

class Camera;

class WorldPass {
public:
    WorldPass() = default;
    WorldPass(const Camera& cam, Vec2 screenSize) { Start(cam, screenSize); }
    // A new pass through cam; the buffers of the last one are kept (a frame's world
    // allocates nothing once the lists have grown).
    void Start(const Camera& cam, Vec2 screenSize);

    const Camera& Cam() const { return *cam; }
    // The camera's right and up in the world (Transform::Right()/Up()), read once.
    Vec3 CameraRight() const { return right; }
    Vec3 CameraUp() const { return up; }
    // False only when no point within radius of centre can be seen: the ball lies
    // wholly behind the near plane or beyond a side of the screen. A drawable asks it
    // before working out its shape, with a radius that holds all of it. Orthographic
    // passes always answer true.
    bool MayShow(Vec3 centre, float radius) const;
    // Camera::WorldToScreen with the camera's transform and size read once per pass
    // (every drawable projects points, and the camera's own call walks its transform).
    Vec3 ToScreen(Vec3 world) const;
    // ProjectPoint through ToScreen: false behind the near plane.
    bool Project(Vec3 world, Vec2& screen, float& depth) const;
    // The camera's place, inverse rotation and near plane (z in camera space) as read.
    Vec3 Eye() const { return eye; }
    const Quat& Inverse() const { return inverse; }
    float NearZ() const { return nearZ; }
    float WorldPerPixel(float depth) const { return orthographic ? 1.0f / scale : std::fabs(depth) / scale; }
    Vec2 ScreenSize() const { return screen; }
    // The camera's see-through focus (Camera::seeThroughFocus), read at Start.
    bool HasFocus() const { return focusRadius > 0; }
    Vec3 Focus() const { return focus; }
    float FocusRadius() const { return focusRadius; }
    // True when the box (centre, rotation, half size in world units) stands between the
    // eye and the focus ball: the line from the eye to the ball's near side passes
    // within the ball's radius of the box. A box wholly behind the focus, or beside
    // the line by more than the radius, does not hide it.
    bool HidesFocus(Vec3 centre, const Quat& rotation, Vec3 half) const;
    DrawList& Begin(float depth, int sortingOrder = 0);
    void End();
    void AppendSorted(DrawList& out);
    size_t ItemCount() const { return items.size(); }

private:
    struct Item {
        float depth;
        int order;
        uint32_t firstVertex, vertexEnd, firstDraw, drawEnd;
    };
    const Camera* cam = nullptr;
    Vec2 screen;
    Vec3 eye;
    Quat inverse;
    Vec3 right, up;
    Vec2 centre;
    float scale = 1;
    float nearZ = 0;
    bool orthographic = false;
    Vec3 focus;
    float focusRadius = 0;
    // The screen's edges as slopes x/z and y/z in camera space, with 1/cos of each
    // side plane's angle (a ball's distance to a plane through the eye).
    float left = 0, rightEdge = 0, bottom = 0, top = 0;
    float leftK = 1, rightK = 1, bottomK = 1, topK = 1;
    DrawList scratch;
    std::vector<Item> items;
    struct Keyed {
        uint64_t key;
        uint32_t index;
    };
    std::vector<Keyed> keyBuffer;
};

}  // namespace sf
