#include "engine/render/TextureAtlas.hpp"

#include <algorithm>

#include "engine/render/Sprite.hpp"

namespace sf {
namespace {

constexpr int ShelfStep = 4;  // shelf heights are whole steps, so near sizes share a shelf

int RoundUp(int v, int step) { return (v + step - 1) / step * step; }

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int wanted) : sdl(renderer) {
    int limit = PreferredSide;
    SDL_RendererInfo info{};
    if (sdl && SDL_GetRendererInfo(sdl, &info) == 0) {
        // 0 means the renderer names no limit.
        if (info.max_texture_width > 0) limit = std::min(limit, info.max_texture_width);
        if (info.max_texture_height > 0) limit = std::min(limit, info.max_texture_height);
    }
    const int s = std::min(wanted > 0 ? wanted : PreferredSide, limit);
    // A page must hold pictures worth batching; smaller limits leave every picture its own texture.
    side = sdl && s >= 256 ? s : 0;
}

TextureAtlas::~TextureAtlas() {
    for (Page& p : pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

const TextureAtlas::Slot* TextureAtlas::Place(const Sprite* s, uint64_t frame) {
    if (!s || s->IsRenderTarget()) return nullptr;
    return Place(s, s->Version(), s->Width(), s->Height(), s->Pixels().data(), frame);
}

const TextureAtlas::Slot* TextureAtlas::Place(const void* key, uint64_t version, int w, int h, const uint8_t* rgba,
                                              uint64_t frame) {
    if (!Enabled() || w <= 0 || h <= 0 || w > MaxPicture() || h > MaxPicture()) return nullptr;
    auto it = entries.find(key);
    if (it != entries.end()) {
        Entry& e = it->second;
        if (e.version != version) {
            if (e.w != w || e.h != h) {
                entries.erase(it);
                return Place(key, version, w, h, rgba, frame);
            }
            Upload(e.slot, w, h, rgba);
            e.version = version;
        }
        pages[static_cast<size_t>(e.slot.page)].lastUsed = frame;
        return &e.slot;
    }
    Slot slot;
    if (!Allocate(w, h, frame, slot)) return nullptr;
    Upload(slot, w, h, rgba);
    Page& page = pages[static_cast<size_t>(slot.page)];
    page.lastUsed = frame;
    page.keys.push_back(key);
    Entry& e = entries[key];
    e = {slot, version, w, h};
    return &e.slot;
}

void TextureAtlas::Forget(const void* key) { entries.erase(key); }

bool TextureAtlas::Allocate(int w, int h, uint64_t frame, Slot& out) {
    for (int p = 0; p < PageCount(); ++p)
        if (AllocateIn(p, w, h, out)) return true;
    if (PageCount() < MaxPages && NewPage()) return AllocateIn(PageCount() - 1, w, h, out);
    // Every page is full: empty the one used longest ago, unless this frame still draws from it.
    int oldest = -1;
    for (int p = 0; p < PageCount(); ++p)
        if (pages[p].lastUsed < frame && (oldest < 0 || pages[p].lastUsed < pages[oldest].lastUsed)) oldest = p;
    if (oldest < 0) return false;
    Empty(oldest);
    return AllocateIn(oldest, w, h, out);
}

// Shelves: a picture goes on the lowest shelf it fits that wastes little height,
// else on a new shelf below the others.
bool TextureAtlas::AllocateIn(int index, int w, int h, Slot& out) {
    Page& page = pages[static_cast<size_t>(index)];
    const int needW = w + 2, needH = h + 2;
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.h >= needH && s.h <= needH + std::max(ShelfStep, needH / 4) && s.x + needW <= side &&
            (!best || s.h < best->h))
            best = &s;
    if (!best) {
        const int shelfH = RoundUp(needH, ShelfStep);
        if (page.bottom + shelfH > side || needW > side) return false;
        page.shelves.push_back({page.bottom, shelfH, 0});
        page.bottom += shelfH;
        best = &page.shelves.back();
    }
    out.page = index;
    out.rect = {best->x + 1, best->y + 1, w, h};
    best->x += needW;
    return true;
}

bool TextureAtlas::NewPage() {
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const std::vector<uint32_t> white(WhiteSide * WhiteSide, 0xFFFFFFFFu);
    const SDL_Rect r{0, 0, WhiteSide, WhiteSide};
    SDL_UpdateTexture(t, &r, white.data(), WhiteSide * 4);
    Page& p = pages.emplace_back();
    p.texture = t;
    p.bottom = WhiteSide;
    return true;
}

void TextureAtlas::Empty(int index) {
    Page& page = pages[static_cast<size_t>(index)];
    for (const void* key : page.keys)
        if (auto it = entries.find(key); it != entries.end() && it->second.slot.page == index) entries.erase(it);
    page.keys.clear();
    page.shelves.clear();
    page.bottom = WhiteSide;
    ++emptied;
}

// The picture with a gutter of its own edge pixels, converted to the page's ARGB.
void TextureAtlas::Upload(const Slot& slot, int w, int h, const uint8_t* rgba) {
    const int gw = w + 2, gh = h + 2;
    staging.resize(static_cast<size_t>(gw) * gh);
    for (int y = 0; y < gh; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        const uint8_t* src = rgba + static_cast<size_t>(sy) * w * 4;
        uint32_t* dst = staging.data() + static_cast<size_t>(y) * gw;
        for (int x = 0; x < gw; ++x) {
            const uint8_t* p = src + static_cast<size_t>(std::clamp(x - 1, 0, w - 1)) * 4;
            dst[x] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
        }
    }
    const SDL_Rect outer{slot.rect.x - 1, slot.rect.y - 1, gw, gh};
    SDL_UpdateTexture(PageTexture(slot.page), &outer, staging.data(), gw * 4);
    ++uploads;
}

}  // namespace sf
