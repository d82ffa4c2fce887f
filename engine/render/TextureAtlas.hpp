#pragma once
// Small pictures packed into a few large textures (pages), so that a window's
// renderer draws a run of them (baked shapes, code-drawn sprites, icons) with one
// geometry call instead of one call and one texture switch each. Used by the Painter
// for window frames only: SDL's software renderer copies single textures faster
// than it maps textured triangles.
//
// A picture keeps a one-pixel gutter of its own edge pixels, so linear filtering at
// its border reads what clamping to the edge of a texture of its own would. Every
// page starts with a small white block: plain-colour triangles sample it and join
// the same call (white times the vertex colour is the colour).
//
// Pages are made as needed up to MaxPages; when they are full, the page used longest
// ago (never one used in the current frame) is emptied and its pictures are uploaded
// again when next drawn. A picture the atlas cannot take (too large, a render target,
// every page busy this frame) gets null: draw it from a texture of its own.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class Sprite;

class TextureAtlas {
public:
    static constexpr int PreferredSide = 2048;
    static constexpr int MaxPages = 4;
    static constexpr int WhiteSide = 4;  // the white block at (0, 0) of every page

    struct Slot {
        int page = -1;
        SDL_Rect rect{};  // the picture's pixels inside the page (the gutter is outside)
    };

    // side: the page size, clamped to the renderer's largest texture; 0 takes the
    // preferred side. A renderer whose textures cannot hold a page disables the atlas.
    explicit TextureAtlas(SDL_Renderer* renderer, int side = 0);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    bool Enabled() const { return side > 0; }
    int Side() const { return side; }
    int MaxPicture() const { return side / 4; }
    // Where sprite s is (placed and uploaded when new or when its pixels changed),
    // marked used in frame; null when the atlas does not take it.
    const Slot* Place(const Sprite* s, uint64_t frame);
    // The same for pixels drawn elsewhere (rgba, straight alpha, w x h) under key;
    // version tells when they change.
    const Slot* Place(const void* key, uint64_t version, int w, int h, const uint8_t* rgba, uint64_t frame);
    SDL_Texture* PageTexture(int page) const { return pages[static_cast<size_t>(page)].texture; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    // uv of the white block's centre (the same on every page).
    Vec2 WhiteUv() const { return {WhiteSide * 0.5f / static_cast<float>(side), WhiteSide * 0.5f / static_cast<float>(side)}; }
    void Forget(const void* key);
    // Every StaleFrames frames: pictures not drawn for StaleFrames give their room back
    // (the next picture of their size takes it), and a page left with none starts
    // over, so the pictures a frame draws gather on few pages instead of spreading
    // over pages full of ones no longer drawn.
    static constexpr uint64_t StaleFrames = 60;
    void EndFrame(uint64_t frame);
    size_t Count() const { return entries.size(); }
    uint64_t Uploads() const { return uploads; }
    uint64_t PagesEmptied() const { return emptied; }
    uint64_t Refused() const { return refused; }

private:
    struct Gap { int x = 0, w = 0; };
    // A row of pictures of about one height; a forgotten picture leaves a gap that a
    // later one of that height class and no wider takes.
    struct Shelf { int y = 0, h = 0, x = 0; std::vector<Gap> gaps; };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int bottom = 0;  // first row below the last shelf
        uint64_t lastUsed = 0;
        int live = 0;  // pictures on the page
        std::vector<const void*> keys;
    };
    struct Entry { Slot slot; uint64_t version = 0; int w = 0, h = 0; int shelf = 0; uint64_t lastUsed = 0; };

    bool Allocate(int w, int h, uint64_t frame, Slot& out, int& shelf);
    bool AllocateIn(int page, int w, int h, Slot& out, int& shelf);
    void Release(const Entry& e);
    bool NewPage();
    void Empty(int page);
    void Upload(const Slot& slot, int w, int h, const uint8_t* rgba);

    SDL_Renderer* sdl;
    int side = 0;
    std::vector<Page> pages;
    std::unordered_map<const void*, Entry> entries;
    std::vector<uint32_t> staging;
    uint64_t uploads = 0;
    uint64_t emptied = 0;
    uint64_t refused = 0;
};

}  // namespace sf
