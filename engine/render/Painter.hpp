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
#include "engine/render/TextCache.hpp"
#include "engine/render/TextureAtlas.hpp"

namespace sf {

class FontRegistry;
class ScaledSprites;
class Sprite;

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
    // Software frames: the surface the renderer draws the frame into (null: none, or a
    // window), where opaque plain triangles are filled directly.
    void SetFrameSurface(SDL_Surface* surface) { frameSurface = surface; }
    // Drops every texture made from s (a sprite about to be freed).
    void Forget(const Sprite* s);
    size_t CachedTexts() const { return texts.Count(); }
    // Window frames: geometry calls issued by the last Draw (runs of atlas pictures
    // and plain colour go out as one call each); null atlas in software frames.
    int LastDrawCalls() const { return drawCalls; }
    const TextureAtlas* Atlas() const { return atlas.get(); }
    // Software frames: large unchanged runs the last Draw copied from their pictures.
    int LastStillCopies() const { return stillCopies; }

private:
    struct SpriteTexture { SDL_Texture* texture = nullptr; uint64_t version = 0; };

    void DrawTriangles(const DrawList& list, const DrawItem& item);
    void DrawGeometry(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* tex);
    void DrawQuads(const DrawList& list, const DrawItem& item, SDL_Texture* tex);
    bool PlainQuad(const DrawList& list, const uint32_t* quad, bool textured, SDL_Rect& dst, bool& flip) const;
    bool AddToBatch(const DrawList& list, const DrawItem& item, const TextureAtlas::Slot* slot);
    uint32_t DrawStill(const DrawList& list, const DrawItem& item);
    void FlushBatch();
    void DrawText(const DrawItem& item);
    void PushClip(const Rect& r);
    void PopClip();
    void ApplyClip();
    SDL_Texture* TextureOf(const Sprite* s);
    bool CopyFromPage(const DrawList& list, const DrawItem& item);
    void SdlGeometry(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* tex, bool opaque);

    SDL_Renderer* sdl;
    const FontRegistry& fonts;
    std::unordered_map<const Sprite*, SpriteTexture> sprites;
    TextCache texts;
    std::vector<SDL_Rect> clips;
    std::vector<SDL_Color> colors;
    std::vector<int> local;
    std::unique_ptr<ScaledSprites> scaled;
    std::unique_ptr<TextureAtlas> atlas;
    // Software frames: pages that pictures copied at their own size are kept on.
    std::unique_ptr<TextureAtlas> pages;
    SDL_Surface* frameSurface = nullptr;
    // The run of atlas geometry not yet handed to SDL, all from one page (-1: plain
    // colour only so far).
    static constexpr float LargePlainArea = 64 * 64;
    struct Batch {
        int page = -1;
        bool largePlain = false;  // holds plain triangles too large to draw textured
        std::vector<float> xy, uv;
        std::vector<SDL_Color> colors;
        std::vector<int> indices;
    } batch;
    std::vector<const TextureAtlas::Slot*> itemSlots;
    // Software frames: large opaque plain items (the arena's ground, the hangar's floor)
    // that come again unchanged are drawn from a picture of themselves: SDL's software
    // renderer copies a screenful several times faster than it fills its triangles.
    static constexpr size_t MaxStill = 2;
    struct Still {
        uint64_t hash = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    std::vector<Still> stills;
    std::vector<uint64_t> seenLast, seenNow;
    SDL_Color cleared{0, 0, 0, 0};  // the colour Draw cleared with (alpha 0: none)
    bool drawnAny = false;          // an item of this Draw has been drawn  // large items of the previous frame and of this one
    int drawCalls = 0;
    int stillCopies = 0;
    static constexpr float MaxLinePixels = 160;
    static constexpr int NewLinesPerFrame = 1;  // of lines another size can stand in for
    int newLinesLeft = NewLinesPerFrame;
    Vec2 targetSize;
    uint64_t frame = 0;
};

}  // namespace sf
