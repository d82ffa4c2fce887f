// The window backend: an SDL_Renderer on a resizable, HiDPI-aware window. The frame
// is drawn into a texture of the drawable size and copied to the window, so the last
// frame can always be read back for screenshots.
#include <SDL.h>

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
    ~WindowRenderer() override {
        events.Close();
        if (frame) SDL_DestroyTexture(frame);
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
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        if (!frame || w != frameW || h != frameH) {
            if (frame) SDL_DestroyTexture(frame);
            frame = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            frameW = w;
            frameH = h;
        }
        SDL_SetRenderTarget(sdl, frame);
        return false;
    }

    void Present() override {
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        if (frame) SDL_RenderCopy(sdl, frame, nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }

    Bitmap Capture() const override {
        if (!frame) return {};
        Bitmap out(frameW, frameH);
        SDL_SetRenderTarget(sdl, frame);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), frameW * 4);
        SDL_SetRenderTarget(sdl, nullptr);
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
    SDL_Texture* frame = nullptr;
    int frameW = 0, frameH = 0;
    WindowEvents events;
};

}  // namespace

std::unique_ptr<Renderer> MakeWindowRenderer(const GraphicsConfig& cfg) { return std::make_unique<WindowRenderer>(cfg); }

}  // namespace sf
