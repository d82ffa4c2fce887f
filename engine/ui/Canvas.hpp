#pragma once
// A screen-space UI root. Its object's subtree is drawn on top of the world in
// hierarchy order (parents before children, siblings by sibling index), so later
// elements cover earlier ones; inactive objects are neither drawn nor hit. Canvases
// draw in ascending sortingOrder (draw order 100 + sortingOrder); among equal orders
// the one enabled later is on top. A canvas inside another canvas's subtree is drawn
// by itself, not by the outer one, and its rectangle is the whole screen too.
//
// Scaling: the 1280 x 720 reference is scaled to the screen like a "scale with
// screen size" canvas: the factor blends the width and height ratios
// logarithmically by matchWidthOrHeight (0 = width, 1 = height). With
// GraphicsConfig::keepReferenceVisible the reference fits inside the screen instead, and
// the canvas covers Graphics::FitReference's area: the screen above a bottom overlay
// (the ad banner) taller than the band the layout keeps free for it.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/DrawLayer.hpp"
#include "engine/ui/UiKinds.hpp"
#include "engine/ui/RectTransform.hpp"

namespace sf {

class DrawList;
class Graphic;
class Graphics;

class Canvas : public Component, public DrawLayer {
public:
    Canvas() { AddKindBits(UiKind::Canvas); }
    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    bool scaleWithScreenSize = true;
    float constantScaleFactor = 1;  // when scaleWithScreenSize is false

    // Pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    // The screen in canvas units.
    Vec2 Size() const;
    // The drawable pixels of the screen (the Graphics screen, else 1280 x 720).
    Vec2 ScreenSize() const;
    // The screen rectangle the canvas lays out in (pixels, y down).
    Rect ScreenArea() const;
    RectFrame RootFrame() const;
    static RectFrame DefaultRootFrame();

    // The topmost raycast target under a screen point (null when none). Honours
    // masks, CanvasGroup.blocksRaycasts and inactive objects.
    Graphic* Raycast(Vec2 screen) const;
    // Runs every layout group of the canvas (drawing and raycasts do it first).
    void UpdateLayout();

    int DrawOrder() const override { return 100 + sortingOrder; }
    void Draw(DrawList& list, Vec2 screenSize) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();
    Graphics* graphics = nullptr;
    bool registered = false;
};

}  // namespace sf
