#pragma once
// Base of the UI elements that draw (Image, Text). color is the element's own
// colour; tint is the look a Selectable gives it (hover, press, disabled) and
// multiplies color; CanvasGroups above multiply the alpha.
#include "engine/core/Component.hpp"
#include "engine/ui/UiKinds.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace sf {

class DrawList;
class Engine;
class Graphics;

struct UiDrawContext {
    DrawList& list;
    RectFrame frame;     // the element's rectangle and its map to the screen
    float alpha = 1;     // of the CanvasGroups above
    Graphics* graphics = nullptr;
};

class Graphic : public Component {
public:
    Graphic() { AddKindBits(UiKind::Graphic); }
    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();

    // The colour drawn: color x tint, alpha times the groups' alpha.
    Color DrawColor(float groupAlpha) const {
        Color c = color * tint;
        c.a *= groupAlpha;
        return c;
    }
    virtual void Draw(UiDrawContext& ctx) = 0;
    // Whether a point of its own space hits it (the whole rectangle by default).
    virtual bool HitLocal(Vec2 local, const RectFrame& frame) const;
};

// Adds the quad of a local rectangle mapped to the screen, with uvs (v from the top
// of the picture).
void AddLocalQuad(DrawList& list, const Affine2& toScreen, const Rect& local, Color c, const class Sprite* sprite,
                  Rect uv = {0, 0, 1, 1});

}  // namespace sf
