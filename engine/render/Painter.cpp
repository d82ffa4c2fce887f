#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/ScaledSprites.hpp"
#include "engine/render/SpanFill.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/TextureAtlas.hpp"

namespace sf {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_Rect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Where line i of a laid-out block starts inside box, by the style's alignment; the
// block is drawn scale times its laid-out size.
Vec2 LineOrigin(const Rect& box, const TextLayout& layout, size_t i, TextAlign align, float scale) {
    const int a = static_cast<int>(align);
    const int col = a % 3, row = a / 3;
    const float blockH = layout.size.y * scale;
    const float y0 = row == 0 ? box.y : row == 1 ? box.y + (box.h - blockH) * 0.5f : box.y + box.h - blockH;
    const float lineW = (layout.lines[i].width + 2.0f * layout.outline) * scale;
    const float x = col == 0 ? box.x : col == 1 ? box.x + (box.w - lineW) * 0.5f : box.x + box.w - lineW;
    return {std::round(x), std::round(y0 + layout.lineHeight * scale * static_cast<float>(i))};
}

}  // namespace

Painter::Painter(SDL_Renderer* r, const FontRegistry& f, bool software) : sdl(r), fonts(f), texts(r) {
    if (software) {
        scaled = std::make_unique<ScaledSprites>(r);
        pages = std::make_unique<TextureAtlas>(r);
        if (!pages->Enabled()) pages.reset();
    } else {
        atlas = std::make_unique<TextureAtlas>(r);
        if (!atlas->Enabled()) atlas.reset();
    }
}

Painter::~Painter() {
    for (Still& st : stills) SDL_DestroyTexture(st.texture);
    if (atlas)
        Log::Info("painter: atlas of {} pages of {} px, {} pictures, {} uploads, {} pages emptied, {} refused",
                  atlas->PageCount(), atlas->Side(), atlas->Count(), atlas->Uploads(), atlas->PagesEmptied(),
                  atlas->Refused());
    scaled.reset();
    atlas.reset();
    pages.reset();
    for (auto& [s, t] : sprites) SDL_DestroyTexture(t.texture);
}

void Painter::Draw(const DrawList& list, Vec2 size, Color clear) {
    targetSize = size;
    clips.clear();
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    if (clear.a > 0) {
        const SDL_Color c = ToSdl(clear);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
        SDL_RenderClear(sdl);
    }
    cleared = clear.a > 0 ? ToSdl(clear) : SDL_Color{0, 0, 0, 0};
    drawnAny = false;
    colors.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) colors[i] = ToSdl(list.vertices[i].color);
    drawCalls = 0;
    stillCopies = 0;
    newLinesLeft = NewLinesPerFrame;
    if (atlas) {
        // Every picture of the frame is placed (and uploaded) before anything is drawn:
        // a page changed under queued drawing makes the renderer finish that drawing first.
        itemSlots.assign(list.items.size(), nullptr);
        for (size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i].kind == DrawItem::Kind::Triangles && list.items[i].sprite)
                itemSlots[i] = atlas->Place(list.items[i].sprite, frame);
    }
    bool clippedOut = false;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        switch (item.kind) {
            case DrawItem::Kind::Triangles:
                if (clippedOut || AddToBatch(list, item, atlas ? itemSlots[i] : nullptr)) break;
                FlushBatch();
                if (const uint32_t still = DrawStill(list, item)) {
                    DrawItem rest = item;
                    rest.firstIndex += still;
                    rest.indexCount -= still;
                    if (rest.indexCount > 0) DrawTriangles(list, rest);
                    break;
                }
                DrawTriangles(list, item);
                break;
            case DrawItem::Kind::Text:
                if (clippedOut) break;
                FlushBatch();
                DrawText(item);
                break;
            case DrawItem::Kind::ClipPush:
                FlushBatch();
                PushClip(item.rect);
                break;
            case DrawItem::Kind::ClipPop:
                FlushBatch();
                PopClip();
                break;
        }
        clippedOut = !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
        drawnAny = drawnAny || item.kind == DrawItem::Kind::Triangles || item.kind == DrawItem::Kind::Text;
    }
    FlushBatch();
    SDL_RenderSetClipRect(sdl, nullptr);
}

// Window frames: triangles of plain colour or of a sprite the atlas holds join the
// pending run (in list order, so the picture is the one drawn item by item); false
// when the item must be drawn on its own.
bool Painter::AddToBatch(const DrawList& list, const DrawItem& item, const TextureAtlas::Slot* slot) {
    if (!atlas || (item.sprite && !slot)) return false;
    if (item.indexCount == 0 || item.firstIndex + item.indexCount > list.indices.size()) return true;
    const uint32_t* idx = list.indices.data() + item.firstIndex;
    uint32_t lo = idx[0], hi = idx[0];
    for (uint32_t i = 1; i < item.indexCount; ++i) {
        lo = std::min(lo, idx[i]);
        hi = std::max(hi, idx[i]);
    }
    if (hi >= list.vertices.size()) return true;
    const float side = static_cast<float>(atlas->Side());
    if (slot) {
        // Outside 0..1 a texture of its own clamps; the atlas would show the neighbours.
        constexpr float Slack = 1e-4f;
        for (uint32_t v = lo; v <= hi; ++v) {
            const Vec2 uv = list.vertices[v].uv;
            if (uv.x < -Slack || uv.x > 1 + Slack || uv.y < -Slack || uv.y > 1 + Slack) return false;
        }
        if ((batch.page >= 0 && batch.page != slot->page) || batch.largePlain) FlushBatch();
        batch.page = slot->page;
    } else {
        // Large plain areas (the ground, a backdrop) go out untextured: a renderer
        // that rasterises on the CPU shades a textured pixel several times slower.
        Vec2 a = list.vertices[lo].pos, b = a;
        for (uint32_t v = lo + 1; v <= hi; ++v) {
            a = {std::min(a.x, list.vertices[v].pos.x), std::min(a.y, list.vertices[v].pos.y)};
            b = {std::max(b.x, list.vertices[v].pos.x), std::max(b.y, list.vertices[v].pos.y)};
        }
        if ((b.x - a.x) * (b.y - a.y) > LargePlainArea) {
            if (batch.page >= 0) FlushBatch();
            batch.largePlain = true;
        }
    }
    const int base = static_cast<int>(batch.xy.size() / 2);
    const Vec2 white = atlas->WhiteUv();
    for (uint32_t v = lo; v <= hi; ++v) {
        const Vertex& vx = list.vertices[v];
        batch.xy.push_back(vx.pos.x);
        batch.xy.push_back(vx.pos.y);
        batch.colors.push_back(colors[v]);
        if (slot) {
            batch.uv.push_back((static_cast<float>(slot->rect.x) + Clamp01(vx.uv.x) * static_cast<float>(slot->rect.w)) / side);
            batch.uv.push_back((static_cast<float>(slot->rect.y) + Clamp01(vx.uv.y) * static_cast<float>(slot->rect.h)) / side);
        } else {
            batch.uv.push_back(white.x);
            batch.uv.push_back(white.y);
        }
    }
    for (uint32_t i = 0; i < item.indexCount; ++i) batch.indices.push_back(base + static_cast<int>(idx[i] - lo));
    return true;
}

// A large run of opaque plain triangles that starts an item, seen unchanged in the
// last frame, is painted once into a picture of the target's size (transparent where
// it draws nothing) and copied from then on: the same pixels, as opaque triangles
// replace what lies under them. Returns the indices it drew (0: none).
uint32_t Painter::DrawStill(const DrawList& list, const DrawItem& item) {
    if (!scaled || item.sprite || !clips.empty() || item.indexCount < 6 ||
        item.firstIndex + item.indexCount > list.indices.size())
        return 0;
    // The opaque triangles the item starts with (translucent ones drawn after them,
    // shadows on the ground, are drawn as they are).
    const uint32_t* idx = list.indices.data() + item.firstIndex;
    uint32_t count = 0;
    while (count + 3 <= item.indexCount) {
        bool opaque = true;
        for (uint32_t k = 0; k < 3; ++k)
            opaque = opaque && idx[count + k] < list.vertices.size() && colors[idx[count + k]].a == 255;
        if (!opaque) break;
        count += 3;
    }
    if (count < 6) return 0;
    uint32_t lo = idx[0], hi = idx[0];
    for (uint32_t i = 1; i < count; ++i) {
        lo = std::min(lo, idx[i]);
        hi = std::max(hi, idx[i]);
    }
    Vec2 a = list.vertices[lo].pos, b = a;
    for (uint32_t v = lo; v <= hi; ++v) {
        a = {std::min(a.x, list.vertices[v].pos.x), std::min(a.y, list.vertices[v].pos.y)};
        b = {std::max(b.x, list.vertices[v].pos.x), std::max(b.y, list.vertices[v].pos.y)};
    }
    const int w = static_cast<int>(targetSize.x), h = static_cast<int>(targetSize.y);
    const float shown = (std::min(b.x, targetSize.x) - std::max(a.x, 0.0f)) * (std::min(b.y, targetSize.y) - std::max(a.y, 0.0f));
    if (w <= 0 || h <= 0 || !(shown > targetSize.x * targetSize.y / 8)) return 0;
    // First on the cleared frame: the picture holds the clear colour too and is copied
    // without blending.
    const bool first = !drawnAny && cleared.a > 0;
    uint64_t hash = 0xcbf29ce484222325ull;
    auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 0x100000001b3ull; };
    mix((static_cast<uint64_t>(w) << 32) | static_cast<uint32_t>(h));
    mix(first ? (uint64_t{1} << 32) | (uint64_t{cleared.r} << 16) | (uint64_t{cleared.g} << 8) | cleared.b : 0);
    for (uint32_t v = lo; v <= hi; ++v) {
        uint64_t xy = 0;
        std::memcpy(&xy, &list.vertices[v].pos, sizeof xy);
        const SDL_Color c = colors[v];
        mix(xy);
        mix((uint64_t{c.r} << 16) | (uint64_t{c.g} << 8) | c.b);
    }
    for (uint32_t i = 0; i < count; ++i) mix(idx[i] - lo);
    const SDL_Rect all{0, 0, w, h};
    for (Still& st : stills)
        if (st.hash == hash && st.w == w && st.h == h) {
            st.lastUsed = frame;
            SDL_RenderCopy(sdl, st.texture, nullptr, &all);
            ++drawCalls;
            ++stillCopies;
            return count;
        }
    if (std::find(seenLast.begin(), seenLast.end(), hash) == seenLast.end()) {
        // Seen for the first time: it may be moving. Draw it as it is.
        seenNow.push_back(hash);
        return 0;
    }
    Still* slot = nullptr;
    if (stills.size() < MaxStill) {
        slot = &stills.emplace_back();
    } else {
        slot = &*std::min_element(stills.begin(), stills.end(),
                                  [](const Still& x, const Still& y) { return x.lastUsed < y.lastUsed; });
    }
    if (slot->texture && (slot->w != w || slot->h != h)) {
        SDL_DestroyTexture(slot->texture);
        slot->texture = nullptr;
    }
    if (!slot->texture) slot->texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!slot->texture) {
        stills.erase(stills.begin() + (slot - stills.data()));
        return 0;
    }
    SDL_SetTextureBlendMode(slot->texture, first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    slot->hash = hash;
    slot->w = w;
    slot->h = h;
    slot->lastUsed = frame;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, slot->texture);
    if (first)
        SDL_SetRenderDrawColor(sdl, cleared.r, cleared.g, cleared.b, 255);
    else
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    DrawGeometry(list, item.firstIndex, count, nullptr);
    SDL_SetRenderTarget(sdl, previous);
    SDL_RenderCopy(sdl, slot->texture, nullptr, &all);
    ++drawCalls;
    ++stillCopies;
    return count;
}

void Painter::FlushBatch() {
    if (!batch.indices.empty()) {
        SDL_Texture* tex = batch.page >= 0 ? atlas->PageTexture(batch.page) : nullptr;
        // Opaque plain colour needs no blending (reading back every pixel it covers).
        bool opaque = !tex;
        for (size_t i = 0; opaque && i < batch.colors.size(); ++i) opaque = batch.colors[i].a == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_RenderGeometryRaw(sdl, tex, batch.xy.data(), 2 * sizeof(float), batch.colors.data(), sizeof(SDL_Color),
                              batch.uv.data(), 2 * sizeof(float), static_cast<int>(batch.colors.size()),
                              batch.indices.data(), static_cast<int>(batch.indices.size()), 4);
        if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        ++drawCalls;
    }
    batch.page = -1;
    batch.largePlain = false;
    batch.xy.clear();
    batch.uv.clear();
    batch.colors.clear();
    batch.indices.clear();
}

void Painter::DrawInto(Sprite& target, const DrawList& list, Color clear) {
    SDL_Texture* tex = TextureOf(&target);
    if (!tex) return;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, tex);
    // A clear colour with no alpha leaves the film transparent where nothing is drawn.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    Draw(list, {static_cast<float>(target.Width()), static_cast<float>(target.Height())}, clear);
    SDL_SetRenderTarget(sdl, previous);
}

void Painter::Forget(const Sprite* s) {
    if (auto it = sprites.find(s); it != sprites.end()) {
        SDL_DestroyTexture(it->second.texture);
        sprites.erase(it);
    }
    if (scaled) scaled->Forget(s);
    if (atlas) atlas->Forget(s);
    if (pages) pages->Forget(s);
}

void Painter::EndFrame() {
    ++frame;
    if (atlas) atlas->EndFrame(frame);
    if (pages) pages->EndFrame(frame);
    seenLast.swap(seenNow);
    seenNow.clear();
    std::erase_if(stills, [&](const Still& st) {
        if (st.lastUsed + 120 >= frame) return false;
        SDL_DestroyTexture(st.texture);
        return true;
    });
    if (scaled) scaled->EndFrame(frame);
    texts.EndFrame(frame);
}

void Painter::DrawTriangles(const DrawList& list, const DrawItem& item) {
    if (item.indexCount == 0 || item.firstIndex + item.indexCount > list.indices.size()) return;
    if (CopyFromPage(list, item)) return;
    SDL_Texture* tex = item.sprite ? TextureOf(item.sprite) : nullptr;
    if (scaled && ((tex && !item.sprite->IsRenderTarget()) || !item.sprite))
        DrawQuads(list, item, tex);
    else
        DrawGeometry(list, item.firstIndex, item.indexCount, tex);
}

// Software frames: a picture drawn as one plain rectangle at its own size, untinted (a
// baked shape), is copied from its place on a page: pictures that come and go by the
// hundred a frame with a moving camera then take and give back room on a few large
// textures instead of each making a texture and destroying it (which in SDL's software
// renderer walks every surface ever drawn onto the frame). The copy blends the same
// pixels onto the frame as one from a texture of its own.
bool Painter::CopyFromPage(const DrawList& list, const DrawItem& item) {
    if (!pages || !item.sprite || item.sprite->IsRenderTarget() || item.indexCount != 6) return false;
    SDL_Rect dst{};
    bool flip = false;
    const uint32_t* idx = list.indices.data() + item.firstIndex;
    if (!PlainQuad(list, idx, true, dst, flip) || flip || dst.w != item.sprite->Width() || dst.h != item.sprite->Height())
        return false;
    const SDL_Color c = colors[idx[0]];
    if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    const TextureAtlas::Slot* slot = pages->Place(item.sprite, frame);
    if (!slot) return false;
    SDL_RenderCopy(sdl, pages->PageTexture(slot->page), &slot->rect, &dst);
    ++drawCalls;
    return true;
}

void Painter::DrawGeometry(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* tex) {
    if (count == 0) return;
    const uint32_t* idx = list.indices.data() + first;
    uint32_t lo = idx[0], hi = idx[0];
    for (uint32_t i = 1; i < count; ++i) {
        lo = std::min(lo, idx[i]);
        hi = std::max(hi, idx[i]);
    }
    if (hi >= list.vertices.size()) return;
    // Opaque plain colour needs no blending, which the software renderer does per pixel.
    bool opaque = !tex;
    for (uint32_t v = lo; opaque && v <= hi; ++v) opaque = colors[v].a == 255;
    ++drawCalls;
    if (!frameSurface || tex || !clips.empty() || SDL_GetRenderTarget(sdl)) {
        SdlGeometry(list, first, count, tex, opaque);
        return;
    }
    // On the frame itself a software renderer's runs of opaque plain triangles (a ground,
    // before the shadows drawn over it) are filled here, span by span, once what SDL
    // holds queued is drawn; the rest goes to SDL run by run, in order. An opaque colour
    // blended comes out as the colour, so the pixels are those of one SDL call.
    const auto solid = [&](uint32_t t) {
        return colors[idx[t]].a == 255 && colors[idx[t + 1]].a == 255 && colors[idx[t + 2]].a == 255;
    };
    for (uint32_t start = 0; start + 3 <= count;) {
        const bool plain = solid(start);
        uint32_t end = start + 3;
        while (end + 3 <= count && solid(end) == plain) end += 3;
        bool filled = false;
        if (plain) {
            SDL_RenderFlush(sdl);
            filled = FillOpaqueTriangles(*frameSurface, list.vertices.data(), colors.data(), idx + start, end - start);
        }
        if (!filled) SdlGeometry(list, first + start, end - start, nullptr, opaque);
        start = end;
    }
}

void Painter::SdlGeometry(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* tex, bool opaque) {
    // SDL walks every vertex it is handed on each call: hand it only these.
    const uint32_t* idx = list.indices.data() + first;
    uint32_t lo = idx[0], hi = idx[0];
    for (uint32_t i = 1; i < count; ++i) {
        lo = std::min(lo, idx[i]);
        hi = std::max(hi, idx[i]);
    }
    local.resize(count);
    for (uint32_t i = 0; i < count; ++i) local[i] = static_cast<int>(idx[i] - lo);
    if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    const Vertex* v = list.vertices.data() + lo;
    SDL_RenderGeometryRaw(sdl, tex, &v->pos.x, sizeof(Vertex), colors.data() + lo, sizeof(SDL_Color), &v->uv.x,
                          sizeof(Vertex), static_cast<int>(hi - lo + 1), local.data(), static_cast<int>(count), 4);
    if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

// Plain rectangles (as DrawList::Quad makes them: corners TL, TR, BR, BL, indices
// 0 1 2 0 2 3, the whole picture, one colour) of a sprite, or of a translucent
// colour, are copied from a resampled, pre-tinted texture; opaque plain ones are
// rectangle fills; anything else goes through the triangle path.
void Painter::DrawQuads(const DrawList& list, const DrawItem& item, SDL_Texture* tex) {
    const uint32_t* idx = list.indices.data() + item.firstIndex;
    const uint32_t n = item.indexCount;
    uint32_t pending = 0;
    uint32_t i = 0;
    while (i + 3 <= n) {
        SDL_Rect dst{};
        bool flip = false;
        if (i + 6 <= n && PlainQuad(list, idx + i, tex != nullptr, dst, flip)) {
            DrawGeometry(list, item.firstIndex + pending, i - pending, tex);
            const SDL_Color c = colors[idx[i]];
            if (!tex && c.a == 255) {
                // An opaque plain rectangle is a fill: no edge walking, no blending.
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
                SDL_RenderFillRect(sdl, &dst);
                ++drawCalls;
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            } else if (tex && !flip && dst.w == item.sprite->Width() && dst.h == item.sprite->Height() &&
                       c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
                // Drawn at its own size, untinted (a baked shape): the sprite's own texture.
                SDL_RenderCopy(sdl, tex, nullptr, &dst);
                ++drawCalls;
            } else if (SDL_Texture* t = scaled->Get(item.sprite, dst.w, dst.h, flip, colors[idx[i]], frame)) {
                SDL_RenderCopy(sdl, t, nullptr, &dst);
                ++drawCalls;
            } else {
                DrawGeometry(list, item.firstIndex + i, 6, tex);
            }
            i += 6;
            pending = i;
        } else {
            i += 3;
        }
    }
    DrawGeometry(list, item.firstIndex + pending, n - pending, tex);
}

bool Painter::PlainQuad(const DrawList& list, const uint32_t* q, bool textured, SDL_Rect& dst, bool& flip) const {
    if (q[3] != q[0] || q[4] != q[2] || q[1] != q[0] + 1 || q[2] != q[0] + 2 || q[5] != q[0] + 3) return false;
    const Vertex* v = &list.vertices[q[0]];
    const SDL_Color* c = &colors[q[0]];
    if (v[0].pos.y != v[1].pos.y || v[2].pos.y != v[3].pos.y || v[0].pos.x != v[3].pos.x || v[1].pos.x != v[2].pos.x)
        return false;
    for (int k = 1; k < 4; ++k)
        if (c[k].r != c[0].r || c[k].g != c[0].g || c[k].b != c[0].b || c[k].a != c[0].a) return false;
    flip = textured && v[0].uv.x == 1;
    const float u0 = flip ? 1.0f : 0.0f, u1 = 1.0f - u0;
    if (textured && (v[0].uv != Vec2(u0, 0) || v[1].uv != Vec2(u1, 0) || v[2].uv != Vec2(u1, 1) || v[3].uv != Vec2(u0, 1)))
        return false;
    const int x0 = static_cast<int>(std::lround(v[0].pos.x)), x1 = static_cast<int>(std::lround(v[1].pos.x));
    const int y0 = static_cast<int>(std::lround(v[0].pos.y)), y1 = static_cast<int>(std::lround(v[3].pos.y));
    if (x1 <= x0 || y1 <= y0) return false;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void Painter::DrawText(const DrawItem& item) {
    TextCache::Look look;
    look.font = item.style.font ? item.style.font : fonts.Default();
    if (!look.font) return;
    TextStyle style = item.style;
    float scale = style.scale > 0 ? style.scale : 1.0f;
    // Lines are rendered at most MaxLinePixels tall and scaled beyond: a label right
    // in front of the camera would otherwise be rendered larger than the screen, tens
    // of milliseconds a line, crowding every other line out of the cache.
    if (style.size > MaxLinePixels) {
        scale *= style.size / MaxLinePixels;
        style.size = MaxLinePixels;
    }
    const TextLayout layout = LayoutText(*look.font, item.text, style, style.wrap ? item.rect.w / scale : 0);
    look.pixelSize = layout.pixelSize;
    look.bold = style.bold;
    look.outline = layout.outline;
    look.fill = ToSdl(style.color);
    look.edge = ToSdl(style.outline);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& text = layout.lines[i].text;
        const TextCache::Line* t = nullptr;
        float k = scale;
        // One line a frame that has another size kept: rendering a large outlined line
        // takes milliseconds, and a camera zoom moves every label to a new size at once.
        // The others show the kept line, scaled, until their turn comes. A line with
        // nothing to stand in for it is rendered at once.
        if (!texts.Has(text, look)) {
            if (const TextCache::Line* other = texts.StandIn(text, look, frame)) {
                if (newLinesLeft > 0) {
                    --newLinesLeft;
                } else if (other->pixelSize > 0) {
                    t = other;
                    k = scale * static_cast<float>(look.pixelSize) / static_cast<float>(other->pixelSize);
                }
            }
        }
        if (!t) t = texts.Get(text, look, frame);
        if (!t) continue;
        const Vec2 at = LineOrigin(item.rect, layout, i, style.align, scale);
        SDL_Rect dst{static_cast<int>(at.x), static_cast<int>(at.y), t->w, t->h};
        if (k != 1.0f) {
            dst.w = static_cast<int>(std::lround(static_cast<float>(t->w) * k));
            dst.h = static_cast<int>(std::lround(static_cast<float>(t->h) * k));
        }
        if (style.rotation != 0) {
            // Every line turns about the box's centre, so a block of lines turns whole.
            const SDL_Point centre{static_cast<int>(std::lround(item.rect.x + item.rect.w * 0.5f)) - dst.x,
                                   static_cast<int>(std::lround(item.rect.y + item.rect.h * 0.5f)) - dst.y};
            SDL_RenderCopyEx(sdl, t->texture, nullptr, &dst, style.rotation, &centre, SDL_FLIP_NONE);
        } else {
            SDL_RenderCopy(sdl, t->texture, nullptr, &dst);
        }
        ++drawCalls;
    }
}

SDL_Texture* Painter::TextureOf(const Sprite* s) {
    if (!s || s->Width() <= 0 || s->Height() <= 0) return nullptr;
    SpriteTexture& slot = sprites[s];
    if (slot.texture && slot.version == s->Version()) return slot.texture;
    if (slot.texture) SDL_DestroyTexture(slot.texture);
    const int access = s->IsRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    slot.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, access, s->Width(), s->Height());
    slot.version = s->Version();
    if (!slot.texture) return nullptr;
    if (!s->IsRenderTarget()) {
        std::vector<uint8_t> argb(s->Pixels().size());
        SDL_ConvertPixels(s->Width(), s->Height(), SDL_PIXELFORMAT_RGBA32, s->Pixels().data(), s->Width() * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), s->Width() * 4);
        SDL_UpdateTexture(slot.texture, nullptr, argb.data(), s->Width() * 4);
    }
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    // A GPU filters scaled sprites for free; software frames use resampled copies.
    if (!scaled) SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    return slot.texture;
}

void Painter::PushClip(const Rect& r) {
    SDL_Rect c = ToPixels(r);
    if (!clips.empty()) {
        SDL_Rect out{};
        if (!SDL_IntersectRect(&clips.back(), &c, &out)) out = {0, 0, 0, 0};
        c = out;
    }
    clips.push_back(c);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips.empty() || clips.back().w <= 0 || clips.back().h <= 0)
        SDL_RenderSetClipRect(sdl, nullptr);
    else
        SDL_RenderSetClipRect(sdl, &clips.back());
}

}  // namespace sf
