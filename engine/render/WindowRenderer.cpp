// The window backend: an SDL_Renderer on a resizable, HiDPI-aware window. The frame
// is drawn straight into the window's back buffer (a texture to draw into and copy
// out would cost two more passes over every pixel a frame, on renderers that raster
// on the CPU); Capture reads the back buffer, which holds a frame until it is shown,
// so Graphics paints the frame again, unshown, to read it.
#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/WindowEvents.hpp"

namespace sf {
namespace {

class WindowRenderer final : public Renderer {
public:
    explicit WindowRenderer(const GraphicsConfig& cfg) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (cfg.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg.width,
                                  cfg.height, flags);
        if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        SetIcon(cfg.windowIcon);
        // The player cannot drag the window smaller than the interface is laid out for.
        if (cfg.minWidth > 0 && cfg.minHeight > 0) SDL_SetWindowMinimumSize(window, cfg.minWidth, cfg.minHeight);
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (cfg.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        sdl = SDL_CreateRenderer(window, -1, rflags);
        if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl) throw std::runtime_error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        Log::Info("window renderer: {}", info.name ? info.name : "?");
        events.Open();
    }
    void SetIcon(const std::filesystem::path& file) {
        if (file.empty()) return;
        SDL_Surface* icon = IMG_Load(file.c_str());
        if (!icon) {
            Log::Warn("window icon {}: {}", file.string(), IMG_GetError());
            return;
        }
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }

    ~WindowRenderer() override {
        events.Close();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    Vec2 OutputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    bool BeginDraw() override {
        SDL_SetRenderTarget(sdl, nullptr);
        return false;
    }

    void Present() override { SDL_RenderPresent(sdl); }

    Bitmap Capture() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        if (w <= 0 || h <= 0) return {};
        Bitmap out(w, h);
        SDL_SetRenderTarget(sdl, nullptr);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) return {};
        return out;
    }

    bool Resize(int w, int h) override {
        SDL_SetWindowSize(window, w, h);
        return false;
    }

    void SetFullscreen(bool on) override { SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

    WindowRequests PumpEvents(Engine& engine, Input* input) override { return events.Pump(engine, input, window, sdl); }

private:
    SDL_Window* window = nullptr;
    WindowEvents events;
};

}  // namespace

std::unique_ptr<Renderer> MakeWindowRenderer(const GraphicsConfig& cfg) { return std::make_unique<WindowRenderer>(cfg); }

}  // namespace sf
