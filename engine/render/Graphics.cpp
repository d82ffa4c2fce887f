#include "engine/render/Graphics.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FontLookup.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/render/WorldLayer.hpp"

namespace sf {
namespace {

// Used when the assets carry no Fonts/Fonts.json: Latin, Cyrillic and Chinese in one face.
const std::vector<std::string> DefaultFamilies = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC",
                                                  "Source Han Sans SC", "Source Han Sans CN"};
constexpr const char* DefaultCovers = "Aa Жж 龙币";

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

// One entry of the font manifest: a file, families to ask fontconfig for, and the text
// the face must show; "WithoutChinese" is what to take, with a warning, on a system
// that has no font showing Chinese at all.
struct FontWish {
    std::string file;
    int index = 0;
    std::vector<std::string> families;
    std::string covers;
    std::vector<std::string> plainFamilies;
    std::string plainCovers;
    bool hasPlain = false;
};

// The clock part resolves to one second, so shots within the same second share it; attempt 2 puts
// -2 before .png to tell them apart.
std::string DatedName(int attempt) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "skyfang-%Y%m%d-%H%M%S", &tm);
    std::string name = buf;
    if (attempt > 0) name.append("-").append(std::to_string(attempt));
    return name.append(".png");
}

// The font file first when it is there and shows the text, else the first family
// fontconfig has that shows it, else any face that does; on a system without Chinese
// fonts, the plain families with a warning that names what was looked for.
void LoadFont(FontRegistry& fonts, const std::string& name, const FontWish& wish,
              const std::filesystem::path& fontsDir, const std::string& manifest) {
    if (!wish.file.empty()) {
        std::filesystem::path p(wish.file);
        if (!p.is_absolute()) p = fontsDir / p;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) {
            if (Font(name, p, wish.index).Covers(wish.covers)) {
                fonts.Load(name, p, wish.index);
                return;
            }
            Log::Warn("fonts: {} ({}) does not show \"{}\"; asking fontconfig", name, p.string(), wish.covers);
        } else {
            Log::Info("fonts: {} is not at {}; asking fontconfig for {}", name, p.string(), Joined(wish.families));
        }
    }
    // A font named only by its file (one the assets bring) has nothing else to fall back on.
    if (wish.families.empty()) throw AssetError(manifest, name, "cannot find the font file " + wish.file);
    auto found = FindFontFamily(wish.families, wish.covers);
    if (!found) found = FindFontCovering(wish.covers);
    if (!found && wish.hasPlain) {
        found = FindFontFamily(wish.plainFamilies, wish.plainCovers);
        if (!found) found = FindFontCovering(wish.plainCovers);
        if (found) {
            const std::string message = fmt::format(
                "no installed font shows Chinese (looked for {}); Chinese texts will show boxes. Install one of "
                "those families (Debian: fonts-wqy-microhei or fonts-noto-cjk)",
                Joined(wish.families));
            Log::Warn("fonts: {}", message);
            std::fprintf(stderr, "skyfang: %s\n", message.c_str());
        }
    }
    if (!found) {
        std::vector<std::string> all = wish.families;
        all.insert(all.end(), wish.plainFamilies.begin(), wish.plainFamilies.end());
        throw AssetError(manifest, name,
                         fmt::format("no font found: {}fontconfig has none of the families {} showing \"{}\"",
                                     wish.file.empty() ? "" : "the file " + wish.file + " is missing and ", Joined(all),
                                     wish.hasPlain ? wish.plainCovers : wish.covers));
    }
    Log::Info("fonts: {} is {} ({} #{})", name, found->family, found->file.string(), found->index);
    fonts.Load(name, found->file, found->index);
}

}  // namespace

Graphics::Graphics(Engine& e, GraphicsConfig cfg) : engine(e), config(std::move(cfg)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    try {
        renderer = config.headless ? MakeSoftwareRenderer(config) : MakeWindowRenderer(config);
        painter = std::make_unique<Painter>(renderer->Sdl(), fonts, config.headless);
        if (config.loadAssets) LoadAssets();
    } catch (...) {
        painter.reset();
        renderer.reset();
        fonts.Clear();
        TTF_Quit();
        throw;
    }
    fullscreen = config.fullscreen && !config.headless;
    screenSize = renderer->OutputSize();
    world = std::make_unique<WorldLayer>(*this);
    bakes.onEvict = [this](const Sprite* s) {
        if (painter) painter->Forget(s);
    };
    // What the last scene drew (its baked shapes, their pictures on the atlas pages, its
    // text lines and copies) is let go when the next one is up: the hangar after a match
    // would otherwise keep the arena's pictures. The new scene's first frame makes again
    // what it draws.
    sceneLoaded = engine.scenes().SceneLoaded.Subscribe([this](Scene&) { ReleaseCaches(); });
    AddLayer(world.get());
    engine.services().Add<Graphics>(this);
}

void Graphics::ReleaseCaches() {
    bakes.Clear();
    painter = std::make_unique<Painter>(renderer->Sdl(), fonts, config.headless);
    painted = false;
}

namespace {
// What EndWithProcess leaves for the operating system to take down.
struct LeftToTheEnd {
    Painter* painter = nullptr;
    Renderer* renderer = nullptr;
} leftToTheEnd;
}  // namespace

Graphics::~Graphics() {
    engine.services().Remove<Graphics>(this);
    // bakes is declared before painter and therefore destroyed after it; without this cut a late
    // eviction would read a pointer that is already gone.
    bakes.onEvict = nullptr;
    if (endWithProcess) {
        // Kept reachable to the end, so leak checkers see them as left on purpose.
        leftToTheEnd.painter = painter.release();
        leftToTheEnd.renderer = renderer.release();
    }
    // After a release above both pointers are null and these resets do nothing; the faces and
    // SDL_ttf are closed either way.
    painter.reset();
    renderer.reset();
    // Faces close while SDL_ttf is still up.
    fonts.Clear();
    TTF_Quit();
}

void Graphics::LoadAssets() {
    const auto root = config.assetsDir.empty() ? engine.resources().Root() : config.assetsDir;
    const auto manifest = root / "Fonts" / "Fonts.json";
    if (std::filesystem::exists(manifest)) {
        Resources::ReadJsonFile(manifest, [&](AssetReader& r) {
            for (const std::string& name : r.Keys()) {
                AssetReader f = r.Child(name.c_str());
                FontWish wish;
                f.Optional("File", wish.file);
                f.Optional("Index", wish.index);
                f.Optional("Families", wish.families);
                f.Optional("Covers", wish.covers);
                if (f.Has("WithoutChinese")) {
                    AssetReader plain = f.Child("WithoutChinese");
                    plain.Read("Families", wish.plainFamilies);
                    plain.Read("Covers", wish.plainCovers);
                    wish.hasPlain = true;
                }
                if (wish.file.empty() && wish.families.empty())
                    throw AssetError(manifest.string(), name, "a font needs a File or Families");
                LoadFont(fonts, name, wish, root / "Fonts", manifest.string());
            }
        });
        if (!fonts.Find("Default")) throw AssetError(manifest.string(), "Default", "no font named Default");
    } else {
        FontWish wish;
        wish.families = DefaultFamilies;
        wish.covers = DefaultCovers;
        LoadFont(fonts, "Default", wish, root / "Fonts", "(built-in font list)");
    }
    sprites.LoadFolder(root / "Sprites");
    Log::Info("graphics: {} fonts, {} sprites", fonts.Names().size(), sprites.Count());
}

Vec2 Graphics::ScreenSize() const { return screenSize; }

float Graphics::BottomOverlay() const {
    if (!bottomOverlay || screenSize.x <= 0 || screenSize.y <= 0) return 0;
    const float h = bottomOverlay(screenSize);
    // The finite check comes first because clamp would let a NaN through into the layout.
    return std::isfinite(h) ? std::clamp(h, 0.0f, screenSize.y) : 0.0f;
}

ReferenceFit Graphics::FitReference(Vec2 reference) const {
    const Vec2 screen = screenSize.x > 0 && screenSize.y > 0 ? screenSize : ReferenceScreen;
    // A reference without a size would divide by zero below; it gets scale 1 and the whole screen.
    if (reference.x <= 0 || reference.y <= 0) return {1, {0, 0, screen.x, screen.y}};
    float scale = std::min(screen.x / reference.x, screen.y / reference.y);
    // An overlay over more than half the screen is not lived with: the layout keeps half.
    const float overlay = std::min(BottomOverlay(), screen.y * 0.5f);
    // Holding the band to half the reference keeps the divisor reference.y - band above zero.
    const float band = std::clamp(config.referenceFreeBottom, 0.0f, reference.y * 0.5f);
    // The band may lie under the overlay; the rest of the layout must stay above it.
    if (overlay > band * scale) scale = std::min(scale, (screen.y - overlay) / (reference.y - band));
    // What the band does not absorb is cut from the area. On a 1280 x 720 screen with the same
    // reference, an overlay of 100 and a band of 40 give scale 620 / 680, about 0.912; the cut is
    // 100 - 36.5 = 63.5, and the remaining 656.5 pixels are just the height of the scaled
    // reference.
    float cut = overlay - band * scale;
    if (cut < 0.01f) cut = 0;
    return {scale, {0, 0, screen.x, screen.y - cut}};
}

int Graphics::LastDrawCalls() const { return painter ? painter->LastDrawCalls() : 0; }
int Graphics::LastStillCopies() const { return painter ? painter->LastStillCopies() : 0; }

bool Graphics::UseBakes() const { return config.headless || (painter && painter->Atlas()); }

void Graphics::AddLayer(DrawLayer* layer) {
    if (layer && std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
}

// The list does not own its layers: one must be removed before it is destroyed, or the next build
// calls a dead object.
void Graphics::RemoveLayer(DrawLayer* layer) { std::erase(layers, layer); }

Vec2 Graphics::MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth) const {
    const Font* font = style.font ? style.font : fonts.Default();
    if (!font || utf8.empty()) return {};
    // Layout runs at the unscaled size, as in the painter's DrawText: a wrap width of 300 at scale
    // 2 wraps at 150, and a block 140 wide is reported as 280.
    const float k = style.scale > 0 ? style.scale : 1.0f;
    return LayoutText(*font, utf8, style, wrapWidth / k).size * k;
}

Camera* Graphics::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras) {
        // BuildFrame uses the opposite texture test, so a camera either films into its sprite or
        // stands for the screen, not both.
        if (c->targetTexture || !c->IsActiveAndEnabled() || c->Destroyed()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

// A drawable knows its slot in the list; the slot is trusted only when the list holds
// it there (a drawable may outlive one Graphics and meet another).
void Graphics::AddDrawable(WorldDrawable* d) {
    if (d->drawSlot < drawables.size() && drawables[d->drawSlot] == d) return;
    d->drawSlot = drawables.size();
    drawables.push_back(d);
}

void Graphics::RemoveDrawable(WorldDrawable* d) {
    if (d->drawSlot >= drawables.size() || drawables[d->drawSlot] != d) return;
    drawables[d->drawSlot] = nullptr;
    d->drawSlot = WorldDrawable::NoSlot;
    ++drawableHoles;
}

const std::vector<WorldDrawable*>& Graphics::Drawables() {
    // The holes left by removals are closed in one pass, in order, when the list is read.
    if (drawableHoles == 0) return drawables;
    size_t n = 0;
    for (WorldDrawable* d : drawables)
        if (d) {
            d->drawSlot = n;
            drawables[n++] = d;
        }
    drawables.resize(n);
    drawableHoles = 0;
    return drawables;
}
void Graphics::AddCamera(Camera* c) {
    if (std::find(cameras.begin(), cameras.end(), c) == cameras.end()) cameras.push_back(c);
}
void Graphics::RemoveCamera(Camera* c) { std::erase(cameras, c); }

void Graphics::BeginFrame(Engine& e) {
    const WindowRequests req = renderer->PumpEvents(e, e.Get<Input>());
    // Cameras project many points a frame: read the drawable size once, after the
    // window's events (a resize) are in.
    screenSize = renderer->OutputSize();
    if (req.toggleFullscreen) SetFullscreen(!fullscreen);
    // Render has not run for this frame yet, so in a window the shot repaints the list of the
    // frame before.
    if (req.screenshot) SaveDatedScreenshot();
}

void Graphics::Render(Engine&) {
    ++framesRendered;
    bakes.EndFrame();
    // Headless runs build and paint a frame only when someone looks at it
    // (LastDrawList, CaptureFrame, SavePng, all within the same frame): a match
    // simulated without a screenshot then costs no drawing at all.
    if (config.headless && !config.paintEveryFrame) {
        // A frame nobody looks at is dropped: the next Render just sets these flags again.
        frameDue = true;
        painted = false;
        return;
    }
    BuildFrame();
    PaintFrame();
}

void Graphics::RenderFrame() {
    ++framesRendered;
    frameDue = false;
    BuildFrame();
    PaintFrame();
}

void Graphics::EnsureBuilt() {
    if (!frameDue) return;
    // Cleared before the build, so a layer that asks for LastDrawList while drawing does not start
    // a second one.
    frameDue = false;
    BuildFrame();
}

const DrawList& Graphics::LastDrawList() {
    EnsureBuilt();
    return list;
}

const DrawList& Graphics::BuildDrawList() {
    frameDue = false;
    BuildFrame();
    return list;
}

void Graphics::BuildFrame() {
    // Read again because fullscreen or the size may have changed since BeginFrame.
    screenSize = renderer->OutputSize();
    const Vec2 screen = screenSize;
    targets.clear();
    for (Camera* c : cameras) {
        if (!c->targetTexture || !c->IsActiveAndEnabled() || c->Destroyed()) continue;
        auto& t = targets.emplace_back();
        t.sprite = c->targetTexture;
        t.clear = c->clearBackground ? c->backgroundColor : Color::Clear();
        world->DrawCamera(*c, t.list, c->PixelSize());
    }
    list.Clear();
    // Sorting a copy keeps the order of registration as the tie-break for equal DrawOrder, and
    // lets a layer add or remove layers while drawing without upsetting the loop.
    auto ordered = layers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](DrawLayer* a, DrawLayer* b) { return a->DrawOrder() < b->DrawOrder(); });
    for (DrawLayer* l : ordered) {
        l->Draw(list, screen);
        list.BreakBatch();
    }
    const Camera* main = MainCamera();
    background = main && main->clearBackground ? main->backgroundColor : clearColor;
    // The painter clears only when alpha is above zero; a see-through background would leave old
    // pixels on the screen.
    background.a = 1;
    painted = false;
}

void Graphics::PaintFrame() {
    if (painted) return;
    renderer->BeginDraw();
    painter->SetFrameSurface(renderer->FrameSurface());
    for (auto& t : targets) painter->DrawInto(*t.sprite, t.list, t.clear);
    painter->Draw(list, screenSize, background);
    renderer->Present();
    painter->EndFrame();
    painted = true;
}

Bitmap Graphics::CaptureFrame() {
    EnsureBuilt();
    if (!config.headless) {
        // The window showed its frame and let it go: paint it again, unshown, and read it
        // (the next frame paints over all of it).
        if (framesRendered == 0) return {};
        renderer->BeginDraw();
        painter->Draw(list, screenSize, background);
        return renderer->Capture();
    }
    PaintFrame();
    return renderer->Capture();
}

bool Graphics::SavePng(const std::filesystem::path& file) {
    const Bitmap frame = CaptureFrame();
    if (frame.Empty()) {
        Log::Error("screenshot {}: no frame has been drawn", file.string());
        return false;
    }
    std::error_code ec;
    // A failure here is not reported on its own: the write below then fails and logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The surface borrows the pixels of frame, which must outlive it; the cast only meets SDL's
    // signature, as saving just reads them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba.data()), frame.width,
                                                        frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    // Write beside the target and rename, so a failed write never leaves half a PNG.
    const auto tmp = file.string() + ".tmp";
    const bool ok = IMG_SavePNG(s, tmp.c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (!ok || ec) {
        // The message is taken before the cleanup, because remove writes into the same ec.
        Log::Error("screenshot {}: cannot write: {}", file.string(), ok ? ec.message() : IMG_GetError());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::filesystem::path Graphics::SaveDatedScreenshot() {
    // With no folder set, nothing is tried and no event is raised.
    if (config.screenshotDir.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(config.screenshotDir, ec);
    std::filesystem::path saved;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto file = config.screenshotDir / DatedName(attempt);
        if (std::filesystem::exists(file)) continue;
        if (SavePng(file)) {
            Log::Info("screenshot saved: {}", file.string());
            saved = file;
        }
        // The loop only looks for a free name; a failed save is not tried again under another, and
        // subscribers get the empty path.
        break;
    }
    if (ScreenshotSaved.HasSubscribers()) ScreenshotSaved.Raise(saved);
    return saved;
}

void Graphics::SetScreenSize(int width, int height) {
    if (renderer->Resize(width, height)) {
        // The old renderer took its textures with it.
        painter = std::make_unique<Painter>(renderer->Sdl(), fonts, config.headless);
    }
    // The size is asked for, not taken from the arguments: a window is sized in points, and 1280
    // points can be 2560 pixels on a HiDPI screen.
    screenSize = renderer->OutputSize();
}

void Graphics::SetFullscreen(bool on) {
    if (config.headless) return;
    const bool changed = fullscreen != on;
    fullscreen = on;
    renderer->SetFullscreen(on);
    if (changed && onFullscreenChanged) onFullscreenChanged(on);
}

}  // namespace sf
