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
                Release(e);
                entries.erase(it);
                return Place(key, version, w, h, rgba, frame);
            }
            Upload(e.slot, w, h, rgba);
            e.version = version;
        }
        pages[static_cast<size_t>(e.slot.page)].lastUsed = frame;
        e.lastUsed = frame;
        return &e.slot;
    }
    Slot slot;
    int shelf = 0;
    if (!Allocate(w, h, frame, slot, shelf)) {
        ++refused;
        return nullptr;
    }
    Upload(slot, w, h, rgba);
    Page& page = pages[static_cast<size_t>(slot.page)];
    page.lastUsed = frame;
    page.keys.push_back(key);
    ++page.live;
    Entry& e = entries[key];
    e = {slot, version, w, h, shelf, frame};
    return &e.slot;
}

void TextureAtlas::Forget(const void* key) {
    auto it = entries.find(key);
    if (it == entries.end()) return;
    Release(it->second);
    entries.erase(it);
}

// The picture's place (with its gutter) becomes a gap of its shelf; a gap at the
// shelf's end gives the room back to the shelf.
void TextureAtlas::Release(const Entry& e) {
    Page& page = pages[static_cast<size_t>(e.slot.page)];
    --page.live;
    if (e.shelf < 0 || e.shelf >= static_cast<int>(page.shelves.size())) return;
    Shelf& s = page.shelves[static_cast<size_t>(e.shelf)];
    const Gap gap{e.slot.rect.x - 1, e.w + 2};
    if (gap.x + gap.w == s.x) {
        s.x = gap.x;
        // Gaps now at the end go back too.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < s.gaps.size(); ++i)
                if (s.gaps[i].x + s.gaps[i].w == s.x) {
                    s.x = s.gaps[i].x;
                    s.gaps.erase(s.gaps.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = true;
                    break;
                }
        }
        return;
    }
    s.gaps.push_back(gap);
}

bool TextureAtlas::Allocate(int w, int h, uint64_t frame, Slot& out, int& shelf) {
    // The page drawn from last first: a frame's pictures on one page go out in one call.
    int order[MaxPages];
    for (int p = 0; p < PageCount(); ++p) order[p] = p;
    std::stable_sort(order, order + PageCount(), [&](int a, int b) { return pages[a].lastUsed > pages[b].lastUsed; });
    for (int i = 0; i < PageCount(); ++i)
        if (AllocateIn(order[i], w, h, out, shelf)) return true;
    if (PageCount() < MaxPages && NewPage()) return AllocateIn(PageCount() - 1, w, h, out, shelf);
    // Every page is full: empty the one used longest ago, unless this frame still draws from it.
    int oldest = -1;
    for (int p = 0; p < PageCount(); ++p)
        if (pages[p].lastUsed < frame && (oldest < 0 || pages[p].lastUsed < pages[oldest].lastUsed)) oldest = p;
    if (oldest < 0) return false;
    Empty(oldest);
    ++emptied;
    return AllocateIn(oldest, w, h, out, shelf);
}

// Shelves: a picture goes on the lowest shelf it fits that wastes little height,
// else on a new shelf below the others.
bool TextureAtlas::AllocateIn(int index, int w, int h, Slot& out, int& shelf) {
    Page& page = pages[static_cast<size_t>(index)];
    const int needW = w + 2, needH = h + 2;
    auto fits = [&](const Shelf& s) { return s.h >= needH && s.h <= needH + std::max(ShelfStep, needH / 4); };
    // A gap first: it is room that would otherwise wait for the page to be emptied.
    for (size_t si = 0; si < page.shelves.size(); ++si) {
        Shelf& s = page.shelves[si];
        if (!fits(s)) continue;
        for (size_t g = 0; g < s.gaps.size(); ++g) {
            Gap& gap = s.gaps[g];
            if (gap.w < needW) continue;
            out.page = index;
            out.rect = {gap.x + 1, s.y + 1, w, h};
            shelf = static_cast<int>(si);
            gap.x += needW;
            gap.w -= needW;
            if (gap.w == 0) s.gaps.erase(s.gaps.begin() + static_cast<std::ptrdiff_t>(g));
            return true;
        }
    }
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (fits(s) && s.x + needW <= side && (!best || s.h < best->h)) best = &s;
    if (!best) {
        const int shelfH = RoundUp(needH, ShelfStep);
        if (page.bottom + shelfH > side || needW > side) return false;
        page.shelves.push_back({page.bottom, shelfH, 0});
        page.bottom += shelfH;
        best = &page.shelves.back();
    }
    out.page = index;
    out.rect = {best->x + 1, best->y + 1, w, h};
    shelf = static_cast<int>(best - page.shelves.data());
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

void TextureAtlas::EndFrame(uint64_t frame) {
    if (frame % StaleFrames != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastUsed + StaleFrames < frame) {
            Release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    for (int p = 0; p < PageCount(); ++p)
        if (pages[p].live <= 0 && !pages[p].shelves.empty()) Empty(p);
}

void TextureAtlas::Empty(int index) {
    Page& page = pages[static_cast<size_t>(index)];
    for (const void* key : page.keys)
        if (auto it = entries.find(key); it != entries.end() && it->second.slot.page == index) entries.erase(it);
    page.keys.clear();
    page.live = 0;
    page.shelves.clear();
    page.bottom = WhiteSide;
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
