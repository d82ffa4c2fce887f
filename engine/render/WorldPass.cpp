#include "engine/render/WorldPass.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace sf {

void WorldPass::Start(const Camera& c, Vec2 screenSize) {
    cam = &c;
    screen = screenSize;
    scratch.Clear();
    items.clear();
    eye = c.transform().Position();
    inverse = c.transform().Rotation().Inverse();
    right = c.transform().Right();
    up = c.transform().Up();
    const CameraLens lens = c.Lens();
    centre = lens.centre;
    scale = lens.scale;
    nearZ = c.orthographic ? -c.farClipPlane : c.nearClipPlane;
    orthographic = c.orthographic;
    focus = c.seeThroughFocus;
    focusRadius = std::max(0.0f, c.seeThroughRadius);
    // Screen x = centre.x + x / z * scale lies in [0, width] for x / z in [left, rightEdge];
    // screen y = centre.y - y / z * scale in [0, height] for y / z in [bottom, top].
    left = -centre.x / scale;
    rightEdge = (screen.x - centre.x) / scale;
    bottom = (centre.y - screen.y) / scale;
    top = centre.y / scale;
    auto k = [](float slope) { return std::sqrt(1 + slope * slope); };
    leftK = k(left);
    rightK = k(rightEdge);
    bottomK = k(bottom);
    topK = k(top);
}

bool WorldPass::MayShow(Vec3 c, float radius) const {
    if (orthographic) return true;
    const Vec3 p = inverse * (c - eye);
    if (p.z + radius < nearZ) return false;
    // Signed distances to the four side planes through the eye (inside positive).
    if (p.x - left * p.z < -radius * leftK) return false;
    if (rightEdge * p.z - p.x < -radius * rightK) return false;
    if (p.y - bottom * p.z < -radius * bottomK) return false;
    if (top * p.z - p.y < -radius * topK) return false;
    return true;
}

bool WorldPass::HidesFocus(Vec3 centre, const Quat& rotation, Vec3 half) const {
    if (focusRadius <= 0) return false;
    // The segment from the eye to the near side of the ball, in the box's own frame,
    // against the box grown by the radius (slab by slab).
    Vec3 toFocus = focus - eye;
    const float length = toFocus.Length();
    if (length <= focusRadius) return false;
    const Quat inv = rotation.Inverse();
    const Vec3 from = inv * (eye - centre);
    const Vec3 to = inv * (focus - toFocus * (focusRadius / length) - centre);
    const Vec3 d = to - from;
    float enter = 0, leave = 1;
    const float f[3] = {from.x, from.y, from.z}, dir[3] = {d.x, d.y, d.z};
    const float h[3] = {half.x + focusRadius, half.y + focusRadius, half.z + focusRadius};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-6f) {
            if (std::fabs(f[i]) > h[i]) return false;
            continue;
        }
        float t0 = (-h[i] - f[i]) / dir[i], t1 = (h[i] - f[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

Vec3 WorldPass::ToScreen(Vec3 world) const {
    constexpr float MinDepth = 1e-5f;
    const Vec3 local = inverse * (world - eye);
    float k = scale;
    if (!cam->orthographic) k /= std::fabs(local.z) < MinDepth ? (local.z < 0 ? -MinDepth : MinDepth) : local.z;
    return {centre.x + local.x * k, centre.y - local.y * k, local.z};
}

bool WorldPass::Project(Vec3 world, Vec2& at, float& depth) const {
    const Vec3 s = ToScreen(world);
    at = {s.x, s.y};
    depth = s.z;
    return cam->orthographic ? s.z > nearZ : s.z >= nearZ;
}

DrawList& WorldPass::Begin(float depth, int sortingOrder) {
    // This item's triangles must not extend the last item's: they may sort elsewhere.
    scratch.BreakBatch();
    items.push_back({depth, sortingOrder, static_cast<uint32_t>(scratch.vertices.size()), 0,
                     static_cast<uint32_t>(scratch.items.size()), 0});
    return scratch;
}

void WorldPass::End() {
    if (items.empty()) return;
    items.back().vertexEnd = static_cast<uint32_t>(scratch.vertices.size());
    items.back().drawEnd = static_cast<uint32_t>(scratch.items.size());
}

namespace {

// One 64-bit key per item, ordered as the items must be drawn: sortingOrder
// ascending in the high half, depth descending in the low half (float bits mapped so
// unsigned order is float order; -0 counts as 0, as the float comparison has it).
uint64_t SortKey(int order, float depth) {
    const uint32_t high = static_cast<uint32_t>(order) ^ 0x80000000u;
    uint32_t bits = 0;
    const float d = depth + 0.0f;
    std::memcpy(&bits, &d, sizeof bits);
    const uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return (uint64_t{high} << 32) | uint64_t{~ascending};
}

}  // namespace

void WorldPass::AppendSorted(DrawList& out) {
    // Keys with the collection index as the tie-break give the stable order without a
    // merge sort's buffer; a frame already in order is not sorted at all.
    keyBuffer.resize(items.size());
    bool inOrder = true;
    for (uint32_t i = 0; i < items.size(); ++i) {
        keyBuffer[i] = {SortKey(items[i].order, items[i].depth), i};
        if (i > 0 && keyBuffer[i].key < keyBuffer[i - 1].key) inOrder = false;
    }
    if (!inOrder)
        std::sort(keyBuffer.begin(), keyBuffer.end(), [](const Keyed& a, const Keyed& b) {
            return a.key != b.key ? a.key < b.key : a.index < b.index;
        });
    out.vertices.reserve(out.vertices.size() + scratch.vertices.size());
    out.indices.reserve(out.indices.size() + scratch.indices.size());
    out.items.reserve(out.items.size() + scratch.items.size());
    for (const Keyed& keyed : keyBuffer) {
        const Item& it = items[keyed.index];
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), scratch.vertices.begin() + it.firstVertex,
                            scratch.vertices.begin() + it.vertexEnd);
        for (uint32_t d = it.firstDraw; d < it.drawEnd; ++d) {
            const DrawItem& src = scratch.items[d];
            if (src.kind != DrawItem::Kind::Triangles) {
                out.items.push_back(src);
                continue;
            }
            if (src.indexCount == 0) continue;
            // Append as triangles so runs of one sprite merge across items.
            const auto start = static_cast<uint32_t>(out.indices.size());
            DrawItem* target = nullptr;
            if (!out.items.empty()) {
                DrawItem& last = out.items.back();
                if (last.kind == DrawItem::Kind::Triangles && last.sprite == src.sprite &&
                    last.firstIndex + last.indexCount == start)
                    target = &last;
            }
            if (!target) {
                target = &out.items.emplace_back();
                target->kind = DrawItem::Kind::Triangles;
                target->sprite = src.sprite;
                target->firstIndex = start;
            }
            for (uint32_t k = 0; k < src.indexCount; ++k)
                out.indices.push_back(scratch.indices[src.firstIndex + k] - it.firstVertex + base);
            target->indexCount += src.indexCount;
        }
    }
}

}  // namespace sf
