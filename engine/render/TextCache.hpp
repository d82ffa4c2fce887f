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
#include <vector>

namespace sf {

class Font;

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        int pixelSize = 0;
        std::string family;  // the key without the size (see StandIn)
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

    // The line drawn with look (rendered now when it is not kept); null when SDL_ttf
    // cannot render it.
    const Line* Get(const std::string& text, const Look& look, uint64_t frame);
    bool Has(const std::string& text, const Look& look) const;
    // A kept line of the same text and look at the nearest other size (a label whose
    // size moves to the next step can show it scaled for a frame or two instead of
    // rendering at once); null when there is none.
    const Line* StandIn(const std::string& text, const Look& look, uint64_t frame);
    void EndFrame(uint64_t frame);
    size_t Count() const { return lines.size(); }
    int64_t Pixels() const { return pixels; }

private:
    SDL_Surface* Render(const std::string& text, const Look& look) const;
    void Trim(uint64_t frame);
    void Erase(std::unordered_map<std::string, Line>::iterator it);
    SDL_Renderer* sdl;
    std::unordered_map<std::string, Line> lines;
    // Keys of the kept lines by family (stable: they live in lines).
    std::unordered_map<std::string, std::vector<const std::string*>> families;
    int64_t pixels = 0;
};

}  // namespace sf
