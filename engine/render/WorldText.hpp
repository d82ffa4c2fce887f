#pragma once
// A text standing in the world (a name above a dragon): always facing the camera,
// centred on the object's position plus offset, one line as tall as height world
// units at that depth. Drawn over the world items of lower sortingOrder (1 unless
// changed), so labels are not hidden by the bodies they belong to.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/WorldDrawable.hpp"

namespace sf {

class Font;

class WorldText : public WorldDrawable {
public:
    WorldText() { sortingOrder = 1; }

    std::string text;
    Color color = Color::White();
    Color outline = Color::Black();  // alpha 0: none
    float height = 0.5f;
    float minPixelSize = 8;           // smaller than this is not drawn
    Vec3 offset;
    bool bold = false;
    const Font* font = nullptr;       // null: the default font

    void Collect(WorldPass& pass) override;
};

}  // namespace sf
