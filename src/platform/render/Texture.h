#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tarvo {

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
};

enum class FilterMode { Point, Bilinear };

// An image in memory (RGBA, row 0 at the top). The screen backend uploads it when it is first drawn and again
// after Apply(), so textures can be made and changed with no window at all (tests, headless runs).
class Texture {
public:
    Texture(int width, int height, Rgba8 fill = {0, 0, 0, 0});
    // PNG, SVG or any format SDL_image reads. An SVG is rasterised at `width` x `height` when given (one may
    // be 0 to keep the aspect), else at its own size. Logs and returns nullptr when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path, int width = 0, int height = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 c);  // ignored outside the image
    const std::vector<Rgba8>& Pixels() const { return pixels_; }
    std::vector<Rgba8>& MutablePixels() { return pixels_; }
    // Marks the pixels as changed, so the next draw uploads them.
    void Apply() { ++version_; }

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    FilterMode filterMode = FilterMode::Bilinear;
    std::string name;

private:
    int width_, height_;
    std::vector<Rgba8> pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace Tarvo
