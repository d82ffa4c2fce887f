#pragma once
// Rendered lines of text as textures, in their final colours (fill over outline,
// alpha included): the software renderer copies an untinted texture several times
// faster than a tinted one. A line changing colour every frame is rendered again
// each frame; lines unused for a couple of seconds are dropped, and the cache never
// holds more than MaxLines lines or MaxPixels pixels beyond what one frame draws
// (the lines used longest ago go first).
#include <SDL.h>

#include <cstdint>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace sf {

class Font;

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct Look {
        const Font* font = nullptr;
        int pixelSize = 16;
        bool bold = false;
        int outline = 0;  // pixels; 0 without
        SDL_Color fill{255, 255, 255, 255};
        SDL_Color edge{0, 0, 0, 0};
    };

    static constexpr size_t MaxLines = 1024;
    static constexpr int64_t MaxPixels = 4 * 1024 * 1024;

    explicit TextCache(SDL_Renderer* r) : sdl(r) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The line drawn with look; null when SDL_ttf cannot render it.
    const Line* Get(const std::string& text, const Look& look, uint64_t frame);
    void EndFrame(uint64_t frame);
    size_t Count() const { return lines.size(); }
    int64_t Pixels() const { return pixels; }

private:
    SDL_Surface* Render(const std::string& text, const Look& look) const;
    void Trim(uint64_t frame);
    SDL_Renderer* sdl;
    std::unordered_map<std::string, Line> lines;
    int64_t pixels = 0;
};

}  // namespace sf
