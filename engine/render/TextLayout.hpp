#pragma once
// Line breaking and measuring of UTF-8 text with SDL_ttf: explicit line breaks, and
// wrapping where the Unicode line breaking rules allow it (libunibreak): at spaces,
// between Chinese characters but never before "，" or "。" nor after "（". Shared by Graphics::MeasureText and the painter, so a text
// measured is laid out the same way when drawn.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class Font;
struct TextStyle;

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    int pixelSize = 0;
    int outline = 0;   // outline thickness in pixels (0 without)
    Vec2 size;         // the whole block, outline included
};

int TextPixelSize(const TextStyle& style);
// The nearest of a small set of pixel sizes (every size to 16, then steps of about
// 12 %): a text drawn at pixels px renders at this size, scaled by px / it.
float QuantisedTextSize(float px);
int OutlineThickness(const TextStyle& style);
// wrapWidth <= 0 breaks only at line breaks.
TextLayout LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, float wrapWidth);

}  // namespace sf
