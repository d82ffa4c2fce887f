// The headless backend: SDL's software renderer drawing into a surface in memory.
// It needs no display (SDL_VIDEODRIVER=dummy is enough, or no video at all).
#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"

namespace sf {
namespace {

// Owns the surface and the SDL renderer that draws into it; both are made and destroyed together,
// so surface is valid from construction until the destructor.
class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(const GraphicsConfig& cfg) { Create(cfg.width, cfg.height); }
    ~SoftwareRenderer() override { Destroy(); }

    Vec2 OutputSize() const override { return {static_cast<float>(surface->w), static_cast<float>(surface->h)}; }
    bool BeginDraw() override {
        // A null target sends drawing back to the surface after any texture target.
        SDL_SetRenderTarget(sdl, nullptr);
        return false;
    }
    void Present() override { SDL_RenderPresent(sdl); }
    SDL_Surface* FrameSurface() const override { return surface; }

    Bitmap Capture() const override {
        Bitmap out(surface->w, surface->h);
        SDL_LockSurface(surface);
        // RGBA32 means bytes in the order R, G, B, A on any machine; the last argument is the
        // pitch of out, whose rows are packed without padding.
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, out.rgba.data(), surface->w * 4);
        SDL_UnlockSurface(surface);
        return out;
    }

    // After true, the pointer from an earlier FrameSurface and every texture of the old renderer
    // are dead, since SDL frees textures with their renderer.
    bool Resize(int w, int h) override {
        if (w == surface->w && h == surface->h) return false;
        Destroy();
        Create(w, h);
        return true;
    }

private:
    void Create(int w, int h) {
        // SDL cannot draw into an empty surface, so a size of 0 becomes 1.
        w = w < 1 ? 1 : w;
        h = h < 1 ? 1 : h;
        // ARGB8888 is the format SDL's software blitters have fast paths for.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) throw std::runtime_error(std::string("cannot create the frame surface: ") + SDL_GetError());
        sdl = SDL_CreateSoftwareRenderer(surface);
        if (!sdl) throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    // The renderer goes first because it draws into the surface. Nulling both makes a second call
    // do nothing.
    void Destroy() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        sdl = nullptr;
        surface = nullptr;
    }

    SDL_Surface* surface = nullptr;
};

}  // namespace

std::unique_ptr<Renderer> MakeSoftwareRenderer(const GraphicsConfig& cfg) { return std::make_unique<SoftwareRenderer>(cfg); }

}  // namespace sf
