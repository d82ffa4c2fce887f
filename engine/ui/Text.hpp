#pragma once
// A UI label. fontSize is in canvas units (it scales with the canvas); font names a
// font of the Graphics font registry, empty for the current language's font (the
// "Font" term) or else the default one. The outline is drawn when its alpha is above 0.
// A Localize component on the same object writes its term into text. With bestFit
// a text too big for its rectangle is drawn smaller, down to minFontSize (longer
// translations still fit their buttons).
#include <string>

#include "engine/i18n/LocalizeTarget.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Graphic.hpp"

namespace sf {

class Font;

class Text : public Graphic, public LocalizeTarget {
public:
    std::string text;
    std::string font;
    float fontSize = 24;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    Color outlineColor = Color::Clear();
    bool bestFit = false;
    float minFontSize = 10;

    void Draw(UiDrawContext& ctx) override;
    // The size the text needs in canvas units (wrapped at maxWidth when > 0).
    Vec2 PreferredSize(float maxWidth = 0) const;
    // The font it is drawn with (null: the registry's default).
    const Font* ResolveFont() const;
    TextStyle Style(float pixelsPerUnit) const;
    // The pixel size drawn in a box of that many pixels (fontSize x scale unless bestFit shrinks it).
    float FittedPixelSize(const TextStyle& style, Vec2 box, float pixelsPerUnit);

    void SetLocalizedText(const std::string& value) override { text = value; }
    const std::string& LocalizedText() const override { return text; }

private:
    struct FitKey {
        std::string text;
        Vec2 box;
        float size = 0;
        const Font* font = nullptr;
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    FitKey fitKey;
    float fitSize = 0;
};

}  // namespace sf
