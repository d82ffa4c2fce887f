#pragma once
// Gathers the world seen by one camera: each drawable opens an item at its depth,
// draws screen-space pieces into the list Begin returns, and closes it with End.
// AppendSorted then writes all items into a frame's list by sortingOrder, then back
// to front (larger depth first); ties keep the order they were collected in.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

class Camera;

class WorldPass {
public:
    WorldPass(const Camera& cam, Vec2 screenSize) : cam(&cam), screen(screenSize) {}

    const Camera& Cam() const { return *cam; }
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
    DrawList scratch;
    std::vector<Item> items;
    std::vector<uint32_t> orderBuffer;
};

}  // namespace sf
