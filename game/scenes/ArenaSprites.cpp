/*
 * Paints the arena's simple pictures pixel by pixel and keeps them in the sprite registry. Each
 * public function looks a sprite up by name and paints it only when it is missing, so repeated
 * calls return the same sprites. The pointers refer to sprites held by the registry.
 */
#include "game/scenes/ArenaSprites.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/render/Sprite.hpp"

namespace skyfang {

namespace {

// 5 x 7 glyphs, one string per row, '#' lit.
using Glyph = std::array<const char*, 7>;
// Null for a character without a glyph. PaintText then skips it but still leaves its place blank,
// which is how a space works.
const Glyph* GlyphOf(char c) {
    static const Glyph one{"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
    static const Glyph two{".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
    static const Glyph three{".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."};
    static const Glyph g{".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."};
    static const Glyph o{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const Glyph bang{"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
    switch (c) {
        case '1': return &one;
        case '2': return &two;
        case '3': return &three;
        case 'G': return &g;
        case 'O': return &o;
        case '!': return &bang;
        default: return nullptr;
    }
}

// Big blocky text: each lit cell is a filled square with a dark rim, so it reads on
// any ground.
sf::Bitmap PaintText(const std::string& text, sf::Color fill) {
    // A character takes 6 cells, 5 for the glyph and 1 as a gap, so "GO!" becomes 3 * 6 * 14 + 6 =
    // 258 wide and 7 * 14 + 6 = 104 high.
    constexpr int Cell = 14, Rim = 3;
    const int w = static_cast<int>(text.size()) * 6 * Cell + 2 * Rim, h = 7 * Cell + 2 * Rim;
    sf::Bitmap bmp(w, h);
    const sf::Color rim(0.1f, 0.1f, 0.15f, 1);
    // All rims are painted before any fill. In a single pass the rim of one cell, which reaches 3
    // pixels into its neighbours, would cover the fill already painted there.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < text.size(); ++i) {
            const Glyph* gl = GlyphOf(text[i]);
            if (!gl) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if ((*gl)[static_cast<size_t>(row)][col] != '#') continue;
                    const int x0 = Rim + (static_cast<int>(i) * 6 + col) * Cell, y0 = Rim + row * Cell;
                    const int grow = pass == 0 ? Rim : 0;
                    for (int y = y0 - grow; y < y0 + Cell + grow; ++y)
                        for (int x = x0 - grow; x < x0 + Cell + grow; ++x)
                            if (bmp.Inside(x, y)) bmp.Set(x, y, pass == 0 ? rim : fill);
                }
        }
    return bmp;
}

sf::Bitmap PaintMedal(sf::Color c) {
    constexpr int S = 48;
    sf::Bitmap bmp(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // The half pixel puts the centre between pixels 23 and 24, so the distances run evenly
            // from -23.5 to 23.5.
            const float dx = static_cast<float>(x) - S / 2.0f + 0.5f, dy = static_cast<float>(y) - S / 2.0f + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The disc reaches to 23 and its outer 4 pixels, beyond 19, are darkened to 70
            // percent. Pixels outside the disc are never written.
            if (d < S / 2.0f - 1) bmp.Set(x, y, d > S / 2.0f - 5 ? sf::Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f) : c);
        }
    return bmp;
}

}  // namespace

std::vector<const sf::Sprite*> CountdownSprites(sf::SpriteRegistry& sprites) {
    // The order is the order of the countdown, with the blank picture last.
    const std::pair<const char*, const char*> items[] = {
        {"Countdown3", "3"}, {"Countdown2", "2"}, {"Countdown1", "1"}, {"CountdownGo", "GO!"}, {"CountdownEnd", ""}};
    std::vector<const sf::Sprite*> out;
    for (auto& [name, text] : items) {
        const sf::Sprite* s = sprites.Find(name);
        // An empty text would give a picture just 6 pixels wide; a space gives a blank one of 90 x
        // 104, as large as a digit's.
        if (!s) s = &sprites.Add(name, PaintText(text[0] ? text : " ", sf::Color::Rgba8(255, 214, 64)));
        out.push_back(s);
    }
    return out;
}

const sf::Sprite* CircleSprite(sf::SpriteRegistry& sprites) {
    if (auto* s = sprites.Find("ArenaCircle")) return s;
    return &sprites.Add("ArenaCircle", PaintMedal(sf::Color::White()));
}

std::vector<const sf::Sprite*> MedalSprites(sf::SpriteRegistry& sprites) {
    // In order of place, so index 0 is the medal for first place.
    const std::pair<const char*, sf::Color> items[] = {{"MedalGold", sf::Color::Rgba8(255, 200, 40)},
                                                       {"MedalSilver", sf::Color::Rgba8(200, 205, 215)},
                                                       {"MedalBronze", sf::Color::Rgba8(205, 127, 50)}};
    std::vector<const sf::Sprite*> out;
    for (auto& [name, color] : items) {
        const sf::Sprite* s = sprites.Find(name);
        if (!s) s = &sprites.Add(name, PaintMedal(color));
        out.push_back(s);
    }
    return out;
}

}  // namespace skyfang
