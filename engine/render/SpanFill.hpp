#pragma once
// Software frames: opaque plain-colour triangles written straight into the frame
// surface, span by span, by the very rule SDL's software renderer fills them with
// (vertices cut to whole pixels, pixel centres sampled, the top-left rule on shared
// edges). SDL tests every pixel of each triangle's bounding box; a span costs one
// store a pixel. The pixels are the ones SDL would write.
#include <cstdint>

#include <SDL.h>

#include "engine/render/DrawList.hpp"

namespace sf {

// Fills the triangles idx[0..count) of vertices with their vertex colours (colors is
// indexed like vertices) into surface (32 bits a pixel, no clip rectangle), as
// SDL_RenderGeometry would with blending off. False, with nothing drawn, when SDL
// would not draw them as plain triangles (a triangle whose corners differ in colour,
// two in a row that SDL's software path redraws as a rectangle) or its int arithmetic
// would overflow (a corner far off the frame).
bool FillOpaqueTriangles(SDL_Surface& surface, const Vertex* vertices, const SDL_Color* colors, const uint32_t* idx,
                         uint32_t count);

}  // namespace sf
