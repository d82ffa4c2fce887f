#pragma once
// Software drawing only: SDL's software renderer blends an unscaled, untinted
// texture several times faster than a scaled or tinted one, so sprites (and
// translucent plain rectangles) drawn as rectangles are drawn from copies resampled
// to their on-screen size with the tint applied (which also looks better than
// nearest-pixel scaling). Copies unused for a couple of seconds are dropped.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace sf {

class Sprite;

class ScaledSprites {
public:
    explicit ScaledSprites(SDL_Renderer* r) : sdl(r) {}
    ~ScaledSprites();
    ScaledSprites(const ScaledSprites&) = delete;
    ScaledSprites& operator=(const ScaledSprites&) = delete;

    // The sprite (null: a plain rectangle) at w x h pixels, mirrored when flipX,
    // multiplied by tint; null when too big to keep.
    SDL_Texture* Get(const Sprite* s, int w, int h, bool flipX, SDL_Color tint, uint64_t frame);
    void EndFrame(uint64_t frame);
    // Drops every copy of s (a sprite about to be freed).
    void Forget(const Sprite* s);
    size_t Count() const { return cache.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0, lastUsed = 0;
        int64_t pixels = 0;
    };
    struct Key {
        const Sprite* sprite;
        int w, h;
        bool flip;
        uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    SDL_Renderer* sdl;
    std::unordered_map<Key, Entry, KeyHash> cache;
    int64_t totalPixels = 0;
};

}  // namespace sf
