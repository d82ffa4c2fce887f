#pragma once
// Draws a DrawList with an SDL_Renderer: the one drawing code path of both backends.
// Keeps a texture per sprite (uploaded again when its pixels change), a texture per
// camera render target, and rendered text lines (dropped after a while unused).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

class FontRegistry;
class ScaledSprites;
class Sprite;
struct TextLayout;

class Painter {
public:
    // software: the renderer rasterises on the CPU (see ScaledSprites).
    Painter(SDL_Renderer* renderer, const FontRegistry& fonts, bool software);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears (when clear.a > 0) and draws list onto the current target.
    void Draw(const DrawList& list, Vec2 size, Color clear);
    // Draws list into a camera's render target sprite.
    void DrawInto(Sprite& target, const DrawList& list, Color clear);
    void EndFrame();
    size_t CachedTexts() const { return texts.size(); }

private:
    struct SpriteTexture { SDL_Texture* texture = nullptr; uint64_t version = 0; };
    struct TextTexture { SDL_Texture* texture = nullptr; int w = 0, h = 0; uint64_t lastUsed = 0; };

    void DrawTriangles(const DrawList& list, const DrawItem& item);
    void DrawGeometry(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* tex);
    void DrawSpriteQuads(const DrawList& list, const DrawItem& item, SDL_Texture* tex);
    bool PlainQuad(const DrawList& list, const uint32_t* quad, SDL_Rect& dst, bool& flip) const;
    void DrawText(const DrawItem& item);
    void PushClip(const Rect& r);
    void PopClip();
    void ApplyClip();
    SDL_Texture* TextureOf(const Sprite* s);
    const TextTexture* LineTexture(const std::string& line, const DrawItem& item, const TextLayout& layout);

    SDL_Renderer* sdl;
    const FontRegistry& fonts;
    std::unordered_map<const Sprite*, SpriteTexture> sprites;
    std::unordered_map<std::string, TextTexture> texts;
    std::vector<SDL_Rect> clips;
    std::vector<SDL_Color> colors;
    std::vector<int> local;
    std::unique_ptr<ScaledSprites> scaled;
    Vec2 targetSize;
    uint64_t frame = 0;
};

}  // namespace sf
