#include "engine/ui/Graphic.hpp"

#include "engine/render/DrawList.hpp"

namespace sf {

bool Graphic::HitLocal(Vec2 p, const RectFrame& frame) const {
    const Rect r = frame.LocalRect();
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
}

void AddLocalQuad(DrawList& list, const Affine2& m, const Rect& r, Color c, const Sprite* sprite, Rect uv) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    // Own space is y up: the rectangle's top edge is at r.y + r.h and meets v = uv.y.
    const std::vector<Vertex> v = {
        {m.Apply({r.x, r.y + r.h}), c, {uv.x, uv.y}},
        {m.Apply({r.x + r.w, r.y + r.h}), c, {uv.x + uv.w, uv.y}},
        {m.Apply({r.x + r.w, r.y}), c, {uv.x + uv.w, uv.y + uv.h}},
        {m.Apply({r.x, r.y}), c, {uv.x, uv.y + uv.h}},
    };
    list.Triangles(v, {0, 1, 2, 0, 2, 3}, sprite);
}

}  // namespace sf
