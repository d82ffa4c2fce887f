#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"

namespace sf {
namespace {

// Where the ray from the centre at angle a (radians, y up) leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float a) {
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float tx = std::fabs(cs) > 1e-6f ? hw / std::fabs(cs) : 1e30f;
    const float ty = std::fabs(sn) > 1e-6f ? hh / std::fabs(sn) : 1e30f;
    const float t = std::min(tx, ty);
    return {r.x + hw + cs * t, r.y + hh + sn * t};
}

Vec2 UvOf(const Rect& r, Vec2 p) { return {(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; }

}  // namespace

Rect Image::DrawnRect(const Rect& r) const {
    if (!preserveAspect || !sprite || sprite->Width() <= 0 || sprite->Height() <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float aspect = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void Image::Draw(UiDrawContext& ctx) {
    const Color c = DrawColor(ctx.alpha);
    const Rect r = DrawnRect(ctx.frame.LocalRect());
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    if (type == Type::Simple) return AddLocalQuad(ctx.list, ctx.frame.toScreen, r, c, sprite);
    if (type == Type::Sliced) return DrawSliced(ctx, r, c);
    // A fill computed as 0/0 by a caller draws nothing rather than feeding NaN to the sort below.
    const float f = std::isnan(fillAmount) ? 0.0f : Clamp01(fillAmount);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.w * f;
            const bool fromRight = fillOrigin == Origin::Right;
            const Rect part{fromRight ? r.x + r.w - w : r.x, r.y, w, r.h};
            const Rect uv{fromRight ? 1 - f : 0, 0, f, 1};
            return AddLocalQuad(ctx.list, ctx.frame.toScreen, part, c, sprite, uv);
        }
        case FillMethod::Vertical: {
            const float h = r.h * f;
            const bool fromTop = fillOrigin == Origin::Top;
            const Rect part{r.x, fromTop ? r.y + r.h - h : r.y, r.w, h};
            const Rect uv{0, fromTop ? 0 : 1 - f, 1, f};
            return AddLocalQuad(ctx.list, ctx.frame.toScreen, part, c, sprite, uv);
        }
        case FillMethod::Radial360: return DrawRadial(ctx, r, c);
    }
}

void Image::DrawSliced(UiDrawContext& ctx, const Rect& r, Color c) const {
    if (!sprite || sprite->Width() <= 0 || sprite->Height() <= 0) return AddLocalQuad(ctx.list, ctx.frame.toScreen, r, c, sprite);
    const float sw = static_cast<float>(sprite->Width()), sh = static_cast<float>(sprite->Height());
    const Border& b = sliceBorder;
    // Borders wider than the rectangle shrink together, as they would meet in the middle.
    const float fx = b.left + b.right > r.w && b.left + b.right > 0 ? r.w / (b.left + b.right) : 1;
    const float fy = b.top + b.bottom > r.h && b.top + b.bottom > 0 ? r.h / (b.top + b.bottom) : 1;
    // Columns left to right and rows bottom to top (own space is y up); uv v runs from the top.
    const float xs[4] = {r.x, r.x + b.left * fx, r.x + r.w - b.right * fx, r.x + r.w};
    const float ys[4] = {r.y, r.y + b.bottom * fy, r.y + r.h - b.top * fy, r.y + r.h};
    const float us[4] = {0, b.left / sw, 1 - b.right / sw, 1};
    const float vs[4] = {1, 1 - b.bottom / sh, b.top / sh, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            AddLocalQuad(ctx.list, ctx.frame.toScreen, part, c, sprite, uv);
        }
}

void Image::DrawRadial(UiDrawContext& ctx, const Rect& r, Color c) const {
    static constexpr float StartAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left (degrees, y up)
    const float start = StartAngles[std::clamp(fillOrigin, 0, 3)] * Deg2Rad;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = (std::isnan(fillAmount) ? 0.0f : Clamp01(fillAmount)) * 2 * Pi;

    // Between two neighbouring angles the boundary must be one straight edge, so the
    // corners the sweep passes are added as points of their own (exact, not through
    // their angle, so the rectangle's edges stay straight to the last pixel).
    struct Step { float rel; Vec2 at; };
    std::vector<Step> steps = {{0, EdgePoint(r, start)}, {sweep, EdgePoint(r, start + dir * sweep)}};
    const Vec2 center{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        float a = std::atan2(corner.y - center.y, corner.x - center.x);
        float rel = std::fmod((a - start) * dir, 2 * Pi);
        if (rel < 0) rel += 2 * Pi;
        if (rel > 0 && rel < sweep) steps.push_back({rel, corner});
    }
    std::sort(steps.begin(), steps.end(), [](const Step& x, const Step& y) { return x.rel < y.rel; });

    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    const Affine2& m = ctx.frame.toScreen;
    verts.push_back({m.Apply(center), c, UvOf(r, center)});
    for (const Step& s : steps) verts.push_back({m.Apply(s.at), c, UvOf(r, s.at)});
    for (uint32_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.list.Triangles(verts, idx, sprite);
}

}  // namespace sf
