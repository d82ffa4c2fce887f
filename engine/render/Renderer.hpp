#pragma once
// The two backends behind Graphics. Both hand out an SDL_Renderer that the Painter
// draws the frame's DrawList with; they differ only in where the frame goes (a
// window, or an in-memory surface) and in who feeds input.
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/render/Bitmap.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace sf {

class Engine;
class Input;
struct GraphicsConfig;

// What the window's own keys asked for during a pump.
struct WindowRequests {
    bool toggleFullscreen = false;
    bool screenshot = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    SDL_Renderer* Sdl() const { return sdl; }
    virtual Vec2 OutputSize() const = 0;
    // Points the renderer at the frame; true when the output was recreated and every
    // texture of the old renderer is gone (the painter must forget its caches).
    virtual bool BeginDraw() = 0;
    virtual void Present() = 0;
    virtual Bitmap Capture() const = 0;
    // The in-memory surface a software backend draws the frame into; null for a window.
    virtual SDL_Surface* FrameSurface() const { return nullptr; }
    virtual bool Resize(int width, int height) = 0;  // true when textures were lost
    virtual void SetFullscreen(bool) {}
    virtual WindowRequests PumpEvents(Engine&, Input*) { return {}; }

protected:
    SDL_Renderer* sdl = nullptr;
};

// Throw std::runtime_error when SDL cannot give them what they need.
std::unique_ptr<Renderer> MakeSoftwareRenderer(const GraphicsConfig& config);
std::unique_ptr<Renderer> MakeWindowRenderer(const GraphicsConfig& config);

}  // namespace sf
