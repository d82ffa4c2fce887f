#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/render/Graphics.hpp"

namespace sf {

// A name the registry does not know falls through to the next choice instead of failing.
const Font* Text::ResolveFont() const {
    auto* g = engine().Get<Graphics>();
    if (!g) return nullptr;
    if (!font.empty())
        if (const Font* f = g->Fonts().Find(font)) return f;
    if (auto* loc = engine().Get<Localization>()) {
        std::string name;
        if (loc->TryGetTerm("Font", name) && !name.empty())
            if (const Font* f = g->Fonts().Find(name)) return f;
    }
    return nullptr;
}

TextStyle Text::Style(float pixelsPerUnit) const {
    TextStyle s;
    s.font = ResolveFont();
    s.size = fontSize * pixelsPerUnit;
    s.color = color * tint;
    s.align = alignment;
    s.wrap = wrap;
    s.bold = bold;
    s.outline = outlineColor;
    return s;
}

void Text::Draw(UiDrawContext& ctx) {
    if (text.empty()) return;
    TextStyle style = Style(ctx.frame.toScreen.Scale());
    style.color.a *= ctx.alpha;
    style.outline.a *= ctx.alpha;
    if (style.color.a <= 0 || style.size < 1) return;
    Rect box = ScreenBounds(ctx.frame.toScreen, ctx.frame.LocalRect());
    // A turned element (or one under a turned parent) turns its text with it: the lines
    // are laid out in the unturned box around the same centre and turned on the screen.
    const Affine2& m = ctx.frame.toScreen;
    const float angle = std::atan2(m.b, m.a) * Rad2Deg;  // screen y grows down: clockwise
    if (std::fabs(angle) > 0.01f) {
        const Rect local = ctx.frame.LocalRect();
        const Vec2 centre = m.Apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
        const float k = m.Scale();
        box = {centre.x - local.w * k * 0.5f, centre.y - local.h * k * 0.5f, local.w * k, local.h * k};
        style.rotation = angle;
    }
    if (bestFit) style.size = FittedPixelSize(style, {box.w, box.h}, ctx.frame.toScreen.Scale());
    ctx.list.Text(box, text, style);
}

float Text::FittedPixelSize(const TextStyle& style, Vec2 box, float pixelsPerUnit) {
    auto* g = engine().Get<Graphics>();
    if (!g || text.empty()) return style.size;
    FitKey key{text, box, style.size, style.font, wrap};
    if (key == fitKey) return fitSize;
    auto fits = [&](float px) {
        TextStyle s = style;
        s.size = px;
        const Vec2 need = g->MeasureText(text, s, wrap ? box.x : 0);
        return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
    };
    // lo is taken as fitting without a test, so text too big even at the minimum still gets that
    // size. From 10 to 48, seven halvings cut the gap of 38 to about 0.3.
    float lo = std::min(minFontSize * pixelsPerUnit, style.size), hi = style.size;
    if (!fits(hi)) {
        // Halving the gap a few times lands within a pixel or so of the largest size that fits.
        for (int i = 0; i < 7 && hi - lo > 0.5f; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (fits(mid) ? lo : hi) = mid;
        }
        hi = lo;
    }
    fitKey = std::move(key);
    fitSize = hi;
    return hi;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    auto* g = engine().Get<Graphics>();
    if (!g || text.empty()) return {};
    // Measured at the reference scale: canvas units are pixels there.
    return g->MeasureText(text, Style(1), wrap ? maxWidth : 0);
}

}  // namespace sf
