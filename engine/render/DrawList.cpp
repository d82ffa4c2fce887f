/*
 * Turns shapes into shared vertex and index arrays plus an ordered list of items that refer to
 * ranges of them. A shape appends its vertices, obtains a triangle item, appends indices offset by
 * its first vertex and raises the item's index count. The item must be obtained before the shape's
 * indices go in, as a new range begins at the current end of the array. Text and clip changes
 * become items of their own, which ends the run of triangles before them.
 */
#include "engine/render/DrawList.hpp"

#include <cmath>

namespace sf {
namespace {

Vec2 Rotate(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

}  // namespace

// Consecutive triangles with one sprite become one item, so a backend draws long
// runs of world sprites or UI quads with one call.
static DrawItem& TrianglesItem(DrawList& l, const Sprite* sprite) {
    const auto start = static_cast<uint32_t>(l.indices.size());
    // Only the last item can be extended, and only if it was added since the last BreakBatch.
    if (l.items.size() > l.batchStart) {
        DrawItem& last = l.items.back();
        // The range must end exactly where the new indices will start, because an item describes
        // one unbroken stretch.
        if (last.kind == DrawItem::Kind::Triangles && last.sprite == sprite && last.firstIndex + last.indexCount == start)
            return last;
    }
    DrawItem& item = l.items.emplace_back();
    item.kind = DrawItem::Kind::Triangles;
    item.sprite = sprite;
    item.firstIndex = start;
    return item;
}

void DrawList::Quad(const Rect& r, Color c, const Sprite* sprite, float rotationDeg, Vec2 pivot, Rect uv) {
    if (c.a <= 0) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    if (rotationDeg != 0) {
        const Vec2 p{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
        // Screen y grows downwards: a positive angle turns counter-clockwise on screen.
        const float a = -rotationDeg * Deg2Rad, cs = std::cos(a), sn = std::sin(a);
        for (auto& q : corners) q = p + Rotate(q - p, cs, sn);
    }
    // Listed in the same order as the corners, so the picture turns with the rectangle.
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], c, uvs[i]});
    DrawItem& item = TrianglesItem(*this, sprite);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    item.indexCount += 6;
}

void DrawList::Triangles(const std::vector<Vertex>& verts, const std::vector<uint32_t>& idx, const Sprite* sprite) {
    if (verts.empty() || idx.empty()) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    DrawItem& item = TrianglesItem(*this, sprite);
    // An index past the end of verts falls back to the shape's first vertex, so it cannot pick up
    // a vertex of another shape.
    for (uint32_t i : idx) indices.push_back(base + (i < verts.size() ? i : 0));
    item.indexCount += static_cast<uint32_t>(idx.size());
}

void DrawList::Circle(Vec2 center, float radius, Color c, int segments) {
    if (radius <= 0 || c.a <= 0) return;
    segments = segments < 3 ? 3 : segments;
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({center, c, {0.5f, 0.5f}});
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 d{std::cos(a), std::sin(a)};
        vertices.push_back({center + d * radius, c, {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f}});
    }
    DrawItem& item = TrianglesItem(*this, nullptr);
    for (int i = 0; i < segments; ++i) {
        indices.push_back(base);
        indices.push_back(base + 1 + static_cast<uint32_t>(i));
        // The modulo closes the circle: with 32 segments the last one, i = 31, joins rim vertex 31
        // to rim vertex 0.
        indices.push_back(base + 1 + static_cast<uint32_t>((i + 1) % segments));
    }
    item.indexCount += static_cast<uint32_t>(segments) * 3;
}

void DrawList::Ring(Vec2 center, float outer, float inner, Color c, int segments) {
    if (outer <= 0 || c.a <= 0) return;
    if (inner <= 0) return Circle(center, outer, c, segments);
    segments = segments < 3 ? 3 : segments;
    const auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 d{std::cos(a), std::sin(a)};
        vertices.push_back({center + d * outer, c, {}});
        vertices.push_back({center + d * inner, c, {}});
    }
    DrawItem& item = TrianglesItem(*this, nullptr);
    for (int i = 0; i < segments; ++i) {
        // Outer and inner vertices alternate, so segment 0 uses base and base + 1, then base + 2
        // and base + 3; two triangles fill the piece between them.
        const uint32_t o0 = base + 2 * static_cast<uint32_t>(i), i0 = o0 + 1;
        const uint32_t o1 = base + 2 * static_cast<uint32_t>((i + 1) % segments), i1 = o1 + 1;
        for (uint32_t v : {o0, o1, i1, o0, i1, i0}) indices.push_back(v);
    }
    item.indexCount += static_cast<uint32_t>(segments) * 6;
}

void DrawList::Polygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3 || c.a <= 0) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    for (Vec2 p : pts) vertices.push_back({p, c, {}});
    DrawItem& item = TrianglesItem(*this, nullptr);
    // A fan from the first point, which relies on the outline being convex; 5 points give 3
    // triangles, so 9 indices.
    for (uint32_t i = 1; i + 1 < pts.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
    item.indexCount += static_cast<uint32_t>(pts.size() - 2) * 3;
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 d = (b - a).Normalized();
    if (d.SqrLength() == 0 || width <= 0) return;
    // Half the width goes to each side: a width of 4 puts the long edges 2 pixels from the line,
    // and the ends stop at a and b.
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    Polygon({a + n, b + n, b - n, a - n}, c);
}

void DrawList::Text(const Rect& box, std::string text, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0) return;
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.rect = box;
    item.text = std::move(text);
    item.style = style;
}

// Clips sit in the same sequence as the drawing, so a backend meets them in the order given, and
// triangles on either side are not merged.
void DrawList::PushClip(const Rect& r) {
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::ClipPush;
    item.rect = r;
}

void DrawList::PopClip() {
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::ClipPop;
}

}  // namespace sf
