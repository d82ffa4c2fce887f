#pragma once
// A picture (or a plain colour when it has no sprite) filling its rectangle.
// Filled images show only fillAmount (0..1) of it: Horizontal from the left (origin
// 0) or right (1), Vertical from the bottom (0) or top (1), Radial360 a pie swept
// from the bottom (0), right (1), top (2) or left (3), clockwise unless fillClockwise
// is false. preserveAspect fits the sprite's proportions into the rectangle,
// centred. Sliced images keep the sprite's borders (sliceBorder, in sprite pixels =
// canvas units) at their size and stretch only the middle, so one rounded panel
// picture serves panels of every size. The whole rectangle takes pointer hits
// whatever the fill.
#include "engine/ui/Graphic.hpp"

namespace sf {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    struct Border {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    struct Origin {
        static constexpr int Left = 0, Right = 1;        // Horizontal
        static constexpr int Bottom = 0, Top = 1;        // Vertical
        static constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
    };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    Border sliceBorder;

    void Draw(UiDrawContext& ctx) override;
    // The part of the local rectangle the picture covers (after preserveAspect).
    Rect DrawnRect(const Rect& local) const;

private:
    void DrawRadial(UiDrawContext& ctx, const Rect& r, Color c) const;
    void DrawSliced(UiDrawContext& ctx, const Rect& r, Color c) const;
};

}  // namespace sf
