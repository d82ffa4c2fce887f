/*
 * Holds named pictures as RGBA bytes and fills them from image files, from given pixels or from a
 * painter that runs at the first read. Files are decoded and then take the same way in as pixels
 * made by code. A name that exists already keeps its Sprite object and only has its contents
 * replaced, so pointers to it stay good. Each replacement raises the version, while a late first
 * painting does not, as it only delivers what was promised.
 */
#include "engine/render/Sprite.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/AssetReader.hpp"

namespace sf {
namespace {

// Makes the buffer exactly w * h * 4 bytes, which the pixel access relies on. Short input is
// filled up with transparent black and long input is cut; an empty vector gives a blank picture.
std::vector<uint8_t> Sized(int w, int h, std::vector<uint8_t> rgba) {
    rgba.resize(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4, 0);
    return rgba;
}

bool IsImageFile(const std::filesystem::path& p) {
    auto ext = p.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for letters outside ASCII.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga";
}

}  // namespace

Sprite::Sprite(std::string n, int w, int h, std::vector<uint8_t> rgba) : name(std::move(n)) {
    image.width = std::max(w, 0);
    image.height = std::max(h, 0);
    image.rgba = Sized(image.width, image.height, std::move(rgba));
}

// Const only towards the caller: the first read writes image and paint, so two threads must not
// make it at once. The painter is taken out and cleared before it runs, so a painter that reads
// its own sprite does not start itself again.
void Sprite::PaintNow() const {
    Paint p = std::move(paint);
    paint = nullptr;
    const int w = image.width, h = image.height;
    Bitmap painted(w, h);
    p(painted);
    image = Bitmap(w, h);
    if (painted.width == w && painted.height == h && painted.rgba.size() == image.rgba.size()) {
        image.rgba = std::move(painted.rgba);
        return;
    }
    // The painting may not resize the picture (its size was handed out already): what
    // it drew is kept where it fits.
    const size_t row = static_cast<size_t>(std::max(painted.width, 0)) * 4;
    // For a 4 by 4 sprite whose painter left 6 by 2, row is 24 bytes and cols 16: two rows are
    // copied without their last two pixels, and the rest stays transparent.
    const size_t cols = static_cast<size_t>(std::clamp(painted.width, 0, w)) * 4;
    for (int y = 0; y < std::min(h, painted.height); ++y)
        if ((y + 1) * row <= painted.rgba.size())
            std::memcpy(&image.rgba[y * static_cast<size_t>(w) * 4], &painted.rgba[y * row], cols);
}

Color Sprite::PixelAt(float u, float v) const {
    const Bitmap& img = Painted();
    // Has to come before the clamps, whose upper limit would be -1 for an empty picture.
    if (img.Empty()) return Color::Clear();
    // At width 4, u = 0.5 picks column 2, and u = 1 gives 4, which the clamp brings back to 3.
    const int x = std::clamp(static_cast<int>(std::floor(Clamp01(u) * img.width)), 0, img.width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(Clamp01(v) * img.height)), 0, img.height - 1);
    return img.At(x, y);
}

void Sprite::SetPixels(int w, int h, std::vector<uint8_t> rgba) {
    // Drops a painter still waiting, which would otherwise replace these pixels at the next read.
    paint = nullptr;
    image.width = std::max(w, 0);
    image.height = std::max(h, 0);
    image.rgba = Sized(image.width, image.height, std::move(rgba));
    ++version;
}

const Sprite& SpriteRegistry::Load(const std::string& name, const std::filesystem::path& file) {
    const std::string where = file.string();
    if (!std::filesystem::is_regular_file(file)) throw AssetError(where, name, "image file is missing");
    SDL_Surface* loaded = IMG_Load(where.c_str());
    if (!loaded) throw AssetError(where, name, std::string("image cannot be read: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw AssetError(where, name, std::string("image cannot be converted: ") + SDL_GetError());
    std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad its rows, so that pitch is more than four bytes per
    // pixel.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return Add(name, w, h, std::move(px));
}

void SpriteRegistry::LoadFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    // A folder that does not exist is no error and simply adds nothing. A failure while listing
    // ends the loop through ec and is thrown after it.
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != decltype(it){}; it.increment(ec))
        if (it->is_regular_file() && IsImageFile(it->path())) files.push_back(it->path());
    if (ec) throw AssetError(dir.string(), "", "sprite folder cannot be listed: " + ec.message());
    // Sorting makes the loading order, and the file named in a clash, independent of the file
    // system.
    std::sort(files.begin(), files.end());
    // Clashes are looked for within this call only: a/ship.png and b/ship.jpg collide, but a
    // sprite registered earlier as ship gets the new pixels.
    std::map<std::string, std::filesystem::path> seen;
    for (const auto& f : files) {
        const std::string name = f.stem().string();
        if (auto it = seen.find(name); it != seen.end())
            throw AssetError(f.string(), name, "another image has the same name: " + it->second.string());
        seen[name] = f;
        Load(name, f);
    }
}

Sprite& SpriteRegistry::Add(const std::string& name, int w, int h, std::vector<uint8_t> rgba) {
    auto it = sprites.find(name);
    if (it != sprites.end()) {
        it->second->SetPixels(w, h, std::move(rgba));
        return *it->second;
    }
    auto& slot = sprites[name];
    slot = std::make_unique<Sprite>(name, w, h, std::move(rgba));
    return *slot;
}

Sprite& SpriteRegistry::AddLazy(const std::string& name, int w, int h, Sprite::Paint paint) {
    // Creates an empty slot for a new name. A new sprite keeps its first version, and an existing
    // one is raised so its old upload counts as stale.
    auto& slot = sprites[name];
    if (slot)
        ++slot->version;
    else
        slot = std::make_unique<Sprite>(name, 0, 0, std::vector<uint8_t>{});
    // Only the size is set and no pixel memory is taken, so Width and Height answer without
    // painting.
    slot->image = Bitmap();
    slot->image.width = std::max(w, 0);
    slot->image.height = std::max(h, 0);
    // Always a painter, so the pixels exist (transparent at least) once read.
    slot->paint = paint ? std::move(paint) : Sprite::Paint([](Bitmap&) {});
    return *slot;
}

Sprite& SpriteRegistry::AddRenderTarget(const std::string& name, int w, int h) {
    Sprite& s = Add(name, w, h, {});
    // The mark stays for good: a later Add or AddLazy under this name does not clear it.
    s.renderTarget = true;
    return s;
}

const Sprite* SpriteRegistry::Find(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second.get();
}

Sprite* SpriteRegistry::FindMutable(const std::string& name) {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second.get();
}

// The map is ordered, so the names come out sorted.
std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> out;
    out.reserve(sprites.size());
    for (const auto& [n, s] : sprites) out.push_back(n);
    return out;
}

}  // namespace sf
