#include "engine/ui/Text.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/render/Graphics.hpp"

namespace sf {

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
    ctx.list.Text(ScreenBounds(ctx.frame.toScreen, ctx.frame.LocalRect()), text, style);
}

Vec2 Text::PreferredSize(float maxWidth) const {
    auto* g = engine().Get<Graphics>();
    if (!g || text.empty()) return {};
    // Measured at the reference scale: canvas units are pixels there.
    return g->MeasureText(text, Style(1), wrap ? maxWidth : 0);
}

}  // namespace sf
