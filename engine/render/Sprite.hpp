#pragma once
// Named images. The game refers to sprites by name (configuration records hold the
// names); they come from PNG files under assets/Sprites/ (loaded at start-up, named
// by file name without extension) or are drawn by code with Add() or AddLazy().
// A lazy sprite knows its size at once and is painted on the first read of its
// pixels (Pixels, Image, Pixel, PixelAt), so pictures nobody shows cost nothing.
//
// Sprites live as long as their registry (the Graphics subsystem); pointers handed
// out stay valid and keep their identity when Add() replaces the pixels of a name.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Bitmap.hpp"

namespace sf {

class Sprite {
public:
    Sprite(std::string name, int width, int height, std::vector<uint8_t> rgba);

    // Paints a blank (transparent) picture of the sprite's size.
    using Paint = std::function<void(Bitmap&)>;

    const std::string& Name() const { return name; }
    int Width() const { return image.width; }
    int Height() const { return image.height; }
    const std::vector<uint8_t>& Pixels() const { return Painted().rgba; }
    const Bitmap& Image() const { return Painted(); }
    // Nearest pixel at u, v in 0..1 (u from the left, v from the top; clamped).
    Color PixelAt(float u, float v) const;
    Color Pixel(int x, int y) const { return Painted().At(x, y); }
    // False for a lazy sprite whose pixels nobody has read yet.
    bool IsPainted() const { return !paint; }

    // Replaces the pixels (same or new size); backends upload them again.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    uint64_t Version() const { return version; }
    // A camera's render target: the backend draws into it and shows the result
    // wherever the sprite is drawn; Pixels() stay as created.
    bool IsRenderTarget() const { return renderTarget; }

private:
    friend class SpriteRegistry;
    const Bitmap& Painted() const {
        if (paint) PaintNow();
        return image;
    }
    void PaintNow() const;
    std::string name;
    // Painting on first read is not a visible change: the pixels were always these.
    mutable Bitmap image;
    mutable Paint paint;
    uint64_t version = 1;
    bool renderTarget = false;
};

class SpriteRegistry {
public:
    // Reads a PNG (or any format SDL_image knows). Throws AssetError naming the file
    // when it is missing or unreadable, so start-up stops instead of a later crash.
    const Sprite& Load(const std::string& name, const std::filesystem::path& file);
    // Every image under dir (recursively), named by its file stem. Throws like Load,
    // and on two images with one name.
    void LoadFolder(const std::filesystem::path& dir);
    // A sprite drawn by code; an existing name gets the new pixels (same object).
    Sprite& Add(const std::string& name, int width, int height, std::vector<uint8_t> rgba);
    Sprite& Add(const std::string& name, const Bitmap& image) { return Add(name, image.width, image.height, image.rgba); }
    // A sprite drawn by code when its pixels are first read; an existing name gets
    // the new picture (same object, as Add).
    Sprite& AddLazy(const std::string& name, int width, int height, Sprite::Paint paint);
    // A blank sprite that a Camera can film into (Camera::targetTexture).
    Sprite& AddRenderTarget(const std::string& name, int width, int height);
    const Sprite* Find(const std::string& name) const;
    Sprite* FindMutable(const std::string& name);
    std::vector<std::string> Names() const;
    size_t Count() const { return sprites.size(); }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace sf
