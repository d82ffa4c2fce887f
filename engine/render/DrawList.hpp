#pragma once
// What a frame draws, in screen pixels (origin top-left, y down), in submission
// order: later items cover earlier ones. World drawing (projected and sorted back to
// front by the camera pass) comes first, then every UI canvas, then overlays (toasts,
// the ad overlay). Both backends consume the same list, so a headless PNG shows the
// very frame a window would.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class Sprite;
class Font;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct Vertex {
    Vec2 pos;
    Color color = Color::White();
    Vec2 uv;  // 0..1 over the sprite's pixels
};

enum class TextAlign : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                                 LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    const Font* font = nullptr;   // null: the current language's font
    float size = 24;              // pixel height
    Color color = Color::White();
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = false;
    bool bold = false;
    Color outline = Color::Clear();  // drawn when alpha > 0
    // Lines are rendered at size and drawn this many times larger: texts whose size
    // changes continuously (world labels as the camera moves) render at a few
    // quantised sizes (QuantisedTextSize) and scale the rest.
    float scale = 1;
    // Degrees clockwise on the screen, about the centre of the layout box: the lines are
    // laid out in the unturned box and turned with it (a wheel's labels, any text under
    // a turned UI element). Both backends turn it the same way.
    float rotation = 0;
};

struct DrawItem {
    enum class Kind : uint8_t { Triangles, Text, ClipPush, ClipPop } kind = Kind::Triangles;
    const Sprite* sprite = nullptr;   // Triangles: null draws plain colour
    uint32_t firstIndex = 0, indexCount = 0;  // into DrawList::indices
    Rect rect;                        // Text: layout box; ClipPush: clip rectangle
    std::string text;
    TextStyle style;
};

class DrawList {
public:
    void Clear() { vertices.clear(); indices.clear(); items.clear(); batchStart = 0; }
    // Triangles added after this never join an item added before it (consecutive
    // triangles with one sprite are otherwise merged into one item).
    void BreakBatch() { batchStart = items.size(); }

    // A filled rectangle, optionally textured, rotated by degrees about pivot (0..1 in rect).
    void Quad(const Rect& r, Color c, const Sprite* sprite = nullptr, float rotationDeg = 0, Vec2 pivot = {0.5f, 0.5f},
              Rect uv = {0, 0, 1, 1});
    // Arbitrary triangles (fills, rings, polygons); indices refer to verts.
    void Triangles(const std::vector<Vertex>& verts, const std::vector<uint32_t>& idx, const Sprite* sprite = nullptr);
    void Circle(Vec2 center, float radius, Color c, int segments = 32);
    void Ring(Vec2 center, float outer, float inner, Color c, int segments = 32);
    void Polygon(const std::vector<Vec2>& convexPoints, Color c);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    void Text(const Rect& box, std::string text, const TextStyle& style);
    void PushClip(const Rect& r);
    void PopClip();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawItem> items;
    size_t batchStart = 0;
};

}  // namespace sf
