#pragma once
// The drawing room: a window (SDL_Renderer on a resizable, HiDPI-aware window) or,
// headless, a software renderer on an in-memory surface. Both draw the very same
// DrawList through one code path, so a headless PNG shows what the window shows.
//
// Register with engine.services().Add<Graphics>(&g) (the constructor does it) and
// engine.AddSubsystem(&g). Each frame, in Render: cameras that film into sprites
// draw first, then the layers in ascending DrawOrder (the world pass seen by the
// main camera is order 0), then the backend shows the frame. In window mode
// BeginFrame pumps SDL events into Input (add Graphics before Input so they reach
// the same frame), pauses the app when the window loses focus or is minimised, and
// asks the engine to quit when the window closes. F11 / Alt+Enter toggle fullscreen,
// F12 writes a dated PNG into config.screenshotDir.
//
// Construction throws AssetError when the default font or an image under
// <assets>/Sprites cannot be read, and std::runtime_error when SDL cannot start.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/DrawLayer.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/ShapeBakes.hpp"
#include "engine/render/Sprite.hpp"

namespace sf {

class Camera;
class Engine;
class Renderer;
class Painter;
class WorldDrawable;
class WorldLayer;

struct GraphicsConfig {
    bool headless = true;
    int width = 1280, height = 720;    // window size (points) or headless surface size (pixels)
    int minWidth = 320, minHeight = 240;  // the smallest window (points) the player can make it
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Sky Fang Clash";
    // The window's icon (a PNG); empty or unreadable: the desktop's default, logged.
    std::filesystem::path windowIcon;
    std::filesystem::path screenshotDir;  // F12 screenshots go here; empty: F12 does nothing
    // Sprites/ (every image) and Fonts/Fonts.json are read from here; empty: the
    // engine's resources root. A missing Sprites/ folder is fine.
    std::filesystem::path assetsDir;
    bool loadAssets = true;
    // Headless frames are painted only when their pixels are asked for (CaptureFrame,
    // SavePng); set this to paint every frame anyway.
    bool paintEveryFrame = false;
    // Screens narrower or wider than the 1280 x 720 reference still show all of the
    // interface: canvases scale to fit inside the screen (the extra room goes to the
    // longer sides). Off, canvases match width and height as they say.
    bool keepReferenceVisible = false;
    // Reference units at the bottom of the layout that hold nothing a bottom overlay (the
    // ad banner) may not cover. With keepReferenceVisible, an overlay taller than that
    // band lifts the layout above itself (shrinking it only as far as needed).
    float referenceFreeBottom = 0;
};

// The reference the interfaces and the world view are laid out for.
inline constexpr Vec2 ReferenceScreen{1280, 720};

// Where a reference layout lies on the screen (keepReferenceVisible): pixels per
// reference unit, and the screen rectangle it is laid out in (the whole screen less
// the part of a bottom overlay the layout does not keep free; the overlay spans the
// screen's width, so nothing of the screen is lost to the player).
struct ReferenceFit {
    float scale = 1;
    Rect area;
    // The reference itself at that scale, centred in the area.
    Rect Frame(Vec2 reference = ReferenceScreen) const {
        const Vec2 size = reference * scale;
        return {area.x + (area.w - size.x) * 0.5f, area.y + (area.h - size.y) * 0.5f, size.x, size.y};
    }
};

class Graphics : public Subsystem {
public:
    explicit Graphics(Engine& engine, GraphicsConfig config = {});
    ~Graphics() override;
    // The process ends right after this room is destroyed (the app's last act): the
    // destructor then leaves the window, its renderer and the painter's textures to the
    // operating system instead of tearing them down (GL context, X connection).
    void EndWithProcess() { endWithProcess = true; }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Drawable pixels (on a HiDPI screen more than the window's points).
    Vec2 ScreenSize() const;
    bool Headless() const { return config.headless; }
    void AddLayer(DrawLayer* layer);
    void RemoveLayer(DrawLayer* layer);

    SpriteRegistry& Sprites() { return sprites; }
    FontRegistry& Fonts() { return fonts; }
    // Pictures of code-drawn shapes, drawn as one textured rectangle each.
    ShapeBakes& Bakes() { return bakes; }
    // Whether drawing baked pictures pays: software frames copy them, a window draws
    // runs of them from its atlas with one call. False only for a window whose renderer
    // cannot hold an atlas page (each picture would be a call of its own).
    bool UseBakes() const;
    // Size in pixels of a text laid out with style (wrapWidth > 0 wraps at that width,
    // as DrawList::Text does with style.wrap and its box width).
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) const;

    // The first enabled camera tagged "MainCamera" that films the screen, else the
    // first enabled camera that films the screen; null when there is none.
    Camera* MainCamera() const;
    const std::vector<Camera*>& Cameras() const { return cameras; }
    // Background when no camera films the screen.
    Color clearColor = Color::Black();

    // Builds and paints one frame now (Render, the per-frame hook, builds the frame
    // and, in a window, paints it).
    void RenderFrame();
    // The draw list of the last frame (what the layers submitted); headless frames
    // are built on this first look.
    const DrawList& LastDrawList();
    // Builds this frame's draw list again now, without painting it (benchmarks, tools).
    const DrawList& BuildDrawList();
    uint64_t FramesRendered() const { return framesRendered; }
    // Draw calls the painter made for the last frame painted (a window batches runs
    // of atlas pictures and plain colour into one call).
    int LastDrawCalls() const;
    // Software frames: large plain runs (a ground, a floor) copied from a picture of
    // themselves in the last frame painted, because they came again unchanged.
    int LastStillCopies() const;
    // The pixels of the last frame built (painting it first if needed).
    Bitmap CaptureFrame();
    // Writes the last frame as PNG; false (and a log line) when it cannot.
    bool SavePng(const std::filesystem::path& file);
    // The F12 action: a dated PNG in the screenshot folder; returns its path or empty.
    // Raises ScreenshotSaved with the path, or with an empty path when it failed.
    std::filesystem::path SaveDatedScreenshot();
    Event<const std::filesystem::path&> ScreenshotSaved;
    bool KeepReferenceVisible() const { return config.keepReferenceVisible; }
    // A strip across the bottom of the screen that an overlay covers (the ad banner): its
    // height in pixels for a screen size; null when there is none.
    using OverlayHeight = float (*)(Vec2 screen);
    void SetBottomOverlay(OverlayHeight height) { bottomOverlay = height; }
    // The strip's height on the current screen (0 when none).
    float BottomOverlay() const;
    // The reference fitted inside the screen, clear of the bottom overlay.
    ReferenceFit FitReference(Vec2 reference = ReferenceScreen) const;

    // Window: resizes the window (points); headless: the surface (pixels).
    void SetScreenSize(int width, int height);
    void SetFullscreen(bool on);
    bool Fullscreen() const { return fullscreen; }
    // Raised after each change of the fullscreen state (F11, Alt+Enter, SetFullscreen).
    std::function<void(bool)> onFullscreenChanged;

    // World drawing components and cameras register themselves while enabled. Adding
    // and removing a drawable cost the same however many there are; the list keeps
    // the order of registration (the world pass breaks depth ties by it).
    void AddDrawable(WorldDrawable* d);
    void RemoveDrawable(WorldDrawable* d);
    const std::vector<WorldDrawable*>& Drawables();
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);

    void BeginFrame(Engine&) override;
    void Render(Engine&) override;
    // Drops every picture made for drawing (baked shapes, textures, text lines); each is
    // made again when next drawn. A scene switch does it.
    void ReleaseCaches();

private:
    struct TargetFrame {
        Sprite* sprite = nullptr;
        Color clear;
        DrawList list;
    };
    void LoadAssets();
    void BuildFrame();
    void EnsureBuilt();
    void PaintFrame();

    Engine& engine;
    GraphicsConfig config;
    SpriteRegistry sprites;
    FontRegistry fonts;
    ShapeBakes bakes;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<WorldLayer> world;
    std::vector<DrawLayer*> layers;
    std::vector<WorldDrawable*> drawables;  // null where one left since the last Drawables()
    size_t drawableHoles = 0;
    std::vector<Camera*> cameras;
    std::vector<TargetFrame> targets;
    DrawList list;
    Color background = Color::Black();
    Vec2 screenSize;
    OverlayHeight bottomOverlay = nullptr;
    uint64_t framesRendered = 0;
    bool painted = false;
    bool frameDue = false;  // headless: this frame is still to be built
    bool fullscreen = false;
    bool endWithProcess = false;
    Subscription sceneLoaded;
};

}  // namespace sf
