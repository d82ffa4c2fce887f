#pragma once
// How far apart two colours look, for choices a player must read at a glance (a mark
// against the ground, one dragon's ring against another's). Colours are sRGB; alpha is
// ignored (blend first where it matters).
#include "engine/core/Math.hpp"

namespace sf {

// WCAG relative luminance, 0 (black) .. 1 (white).
float RelativeLuminance(Color c);
// WCAG contrast ratio (lighter + 0.05) / (darker + 0.05): 1 (same) .. 21 (black on white).
float ContrastRatio(Color a, Color b);
// CIE76 difference in CIELAB (D65): about 2 is barely visible, above 30 reads as
// another colour.
float ColorDifference(Color a, Color b);
// a laid over b at a's alpha (straight alpha), opaque.
Color Over(Color a, Color b);

}  // namespace sf
