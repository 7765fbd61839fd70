#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace Tarvo {

struct RenderOptions {
    bool headless = false;  // draw offscreen with the software renderer; no window, no video driver
    int width = 1280;       // design resolution: what the game draws in; a window letterboxes it
    int height = 720;
    int windowWidth = 0;  // 0: the design size
    int windowHeight = 0;
    std::string title = "Tarvo Slots";
};

// One corner of a triangle, in design pixels with y growing downward (the screen's way round).
struct DrawVertex {
    float x = 0, y = 0;
    Rgba8 color;
    float u = 0, v = 0;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The screen: an SDL window with its renderer, or an offscreen surface with SDL's software renderer.
// Everything is drawn in design pixels; the window keeps the design aspect with bars at the sides.
class RenderDevice {
public:
    // nullptr (with a log line) when no window or renderer can be made.
    static std::unique_ptr<RenderDevice> Create(const RenderOptions& options);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    int Width() const;
    int Height() const;
    bool Headless() const;
    std::string RendererName() const;

    void Clear(Rgba8 color);
    // Triangles from `indices` into `vertices`; an untextured draw when `texture` is null.
    void Draw(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices);
    // Draws only inside the rectangle (design pixels) until reset with nullopt.
    void SetClip(std::optional<PixelRect> clip);
    void Present();

    // What the player sees now, at the output's own size (the window's, bars included, or the design size).
    // Call between drawing and Present.
    bool ReadPixels(int& width, int& height, std::vector<Rgba8>& pixels) const;
    bool SaveScreenshot(const std::string& path) const;

    struct Impl;

private:
    explicit RenderDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tarvo
