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
    WorldPass(const Camera& cam, Vec2 screenSize);

    const Camera& Cam() const { return *cam; }
    // Camera::WorldToScreen with the camera's transform and size read once per pass
    // (every drawable projects points, and the camera's own call walks its transform).
    Vec3 ToScreen(Vec3 world) const;
    // ProjectPoint through ToScreen: false behind the near plane.
    bool Project(Vec3 world, Vec2& screen, float& depth) const;
    float WorldPerPixel(float depth) const { return orthographic ? 1.0f / scale : std::fabs(depth) / scale; }
    Vec2 ScreenSize() const { return screen; }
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
    const Camera* cam;
    Vec2 screen;
    Vec3 eye;
    Quat inverse;
    Vec2 centre;
    float scale = 1;
    float nearZ = 0;
    bool orthographic = false;
    DrawList scratch;
    std::vector<Item> items;
    std::vector<uint32_t> orderBuffer;
};

}  // namespace sf
