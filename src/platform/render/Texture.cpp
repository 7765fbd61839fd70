/*
 * Decodes image files into packed RGBA pixels in memory and gives bounds-checked access to single
 * ones. Loading runs from decoding through conversion to one pixel format to a row-by-row copy;
 * when decoding or conversion fails, it is logged and ends with nullptr.
 */
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

#include "platform/system/Log.h"

namespace Tarvo {
namespace {

// Atomic, so textures made on several threads at once still get different ids; the first is 1.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool EndsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && SDL_strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

}  // namespace

// A size of zero or less becomes 1. width_ and height_ must stay declared before pixels_, which is
// sized from them.
Texture::Texture(int width, int height, Rgba8 fill)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      pixels_(static_cast<size_t>(width_) * height_, fill),
      id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path, int width, int height) {
    SDL_Surface* loaded = nullptr;
    if (EndsWith(path, ".svg") && (width > 0 || height > 0)) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            loaded = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        Log::Write("texture: cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 is r, g, b, a in memory order on any CPU, the layout of Rgba8 that the memcpy below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Write("texture: cannot convert " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    // SDL may pad its rows, so pitch can exceed w * 4 and a single block copy would skew the
    // image.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&tex->pixels_[static_cast<size_t>(y) * rgba->w],
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    tex->name = path;
    return tex;
}

Rgba8 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

}  // namespace Tarvo
