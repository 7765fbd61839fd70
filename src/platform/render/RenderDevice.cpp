#include "platform/render/RenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "platform/system/Log.h"

namespace Tarvo {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "vertices go to SDL as they are");

struct RenderDevice::Impl {
    RenderOptions options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;

    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        int w = 0, h = 0;
    };
    std::unordered_map<std::uint64_t, Entry> textures;
    std::uint64_t frame = 0;

    ~Impl() {
        for (auto& [id, e] : textures) SDL_DestroyTexture(e.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Texture* Upload(const Texture& t) {
        auto& e = textures[t.Id()];
        e.lastFrame = frame;
        if (e.texture && e.version == t.Version()) return e.texture;
        if (e.texture && (e.w != t.Width() || e.h != t.Height())) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
        if (!e.texture) {
            e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          t.Width(), t.Height());
            if (!e.texture) {
                Log::Write(std::string("render: cannot make a texture: ") + SDL_GetError());
                textures.erase(t.Id());
                return nullptr;
            }
            e.w = t.Width();
            e.h = t.Height();
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureScaleMode(
            e.texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_UpdateTexture(e.texture, nullptr, t.Pixels().data(), t.Width() * 4);
        e.version = t.Version();
        return e.texture;
    }

    // Textures nobody drew for a while go, so images made and dropped at run time do not pile up.
    void Evict() {
        constexpr std::uint64_t kUnusedFrames = 600;
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame - it->second.lastFrame > kUnusedFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

RenderDevice::RenderDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    if (options.headless) {
        impl->surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
        if (!impl->renderer) {
            Log::Write(std::string("render: cannot make the offscreen renderer: ") + SDL_GetError());
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Write(std::string("render: no video: ") + SDL_GetError());
            return nullptr;
        }
        impl->videoStarted = true;
        int ww = options.windowWidth > 0 ? options.windowWidth : options.width;
        int wh = options.windowHeight > 0 ? options.windowHeight : options.height;
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        ww, wh, SDL_WINDOW_RESIZABLE);
        if (!impl->window) {
            Log::Write(std::string("render: cannot open a window: ") + SDL_GetError());
            return nullptr;
        }
        // In step with the display: a frame rate left at "as fast as possible" then costs no more than it
        // shows.
        impl->renderer =
            SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
        if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->renderer) {
            Log::Write(std::string("render: cannot make a renderer: ") + SDL_GetError());
            return nullptr;
        }
        // Letterbox: the design area keeps its aspect whatever the window's shape; pointer events are mapped
        // into it by SDL.
        SDL_RenderSetLogicalSize(impl->renderer, options.width, options.height);
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    auto device = std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
    Log::Write("render: " + device->RendererName() + (options.headless ? " (offscreen) " : " ") +
               std::to_string(options.width) + "x" + std::to_string(options.height));
    return device;
}

int RenderDevice::Width() const { return impl_->options.width; }
int RenderDevice::Height() const { return impl_->options.height; }
bool RenderDevice::Headless() const { return impl_->options.headless; }

std::string RenderDevice::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer, &info);
    return info.name ? info.name : "unknown";
}

void RenderDevice::Clear(Rgba8 c) {
    // Bars outside the design area stay black; the design area gets the clear colour.
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_Rect all{0, 0, Width(), Height()};
    SDL_RenderFillRect(impl_->renderer, &all);
}

namespace {

// An upright textured rectangle (most sprites, images and texts) goes through the renderer's copy, which
// SDL's software renderer does faster than general triangles. So does one turned by a quarter: SDL's own
// software renderer would copy that one too, but with flips only, which mirrors it instead of turning it.
bool DrawAsCopy(SDL_Renderer* r, SDL_Texture* t, const Texture& tex, std::span<const DrawVertex> v,
                std::span<const int> idx) {
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || idx.size() != 6 || !std::equal(idx.begin(), idx.end(), kQuad)) return false;
    const bool upright = v[0].y == v[1].y && v[2].y == v[3].y && v[1].x == v[2].x && v[3].x == v[0].x;
    const bool quarter = v[0].x == v[1].x && v[2].x == v[3].x && v[1].y == v[2].y && v[3].y == v[0].y;
    if (!upright && !quarter) return false;
    if (v[0].u != v[3].u || v[1].u != v[2].u || v[0].v != v[1].v || v[2].v != v[3].v) return false;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    // Along the first edge u changes, along the second v; each edge's screen direction as +1 / -1.
    const float uLen = upright ? v[1].x - v[0].x : v[1].y - v[0].y;
    const float vLen = upright ? v[2].y - v[1].y : v[2].x - v[1].x;
    if (std::abs(uLen) < 1 || std::abs(vLen) < 1) return false;
    const float du = v[1].u - v[0].u, dv = v[2].v - v[1].v;
    if (du == 0 || dv == 0) return false;
    SDL_Rect src{static_cast<int>(std::lround(std::min(v[0].u, v[1].u) * tex.Width())),
                 static_cast<int>(std::lround(std::min(v[1].v, v[2].v) * tex.Height())),
                 static_cast<int>(std::lround(std::abs(du) * tex.Width())),
                 static_cast<int>(std::lround(std::abs(dv) * tex.Height()))};
    if (src.w <= 0 || src.h <= 0) return false;
    // Screen directions in which u and v grow.
    const float uDir = (uLen > 0) == (du > 0) ? 1.0f : -1.0f;
    const float vDir = (vLen > 0) == (dv > 0) ? 1.0f : -1.0f;
    double angle = 0;
    int flip = 0;
    if (upright) {
        // u along x, v along y: flips alone place it
        flip = (uDir < 0 ? SDL_FLIP_HORIZONTAL : 0) | (vDir < 0 ? SDL_FLIP_VERTICAL : 0);
    } else {
        // u along y: turn the copy so that its x axis runs where u grows; SDL turns clockwise on screen,
        // where a turn of 90 degrees carries the y axis to -x and one of 270 degrees to +x.
        angle = uDir > 0 ? 90 : 270;
        const float yAxisX = uDir > 0 ? -1.0f : 1.0f;
        if (yAxisX != vDir) flip = SDL_FLIP_VERTICAL;
    }
    const float w = std::abs(uLen), h = std::abs(vLen);
    const float cx = (v[0].x + v[2].x) / 2, cy = (v[0].y + v[2].y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    SDL_SetTextureColorMod(t, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(t, v[0].color.a);
    SDL_RenderCopyExF(r, t, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    return true;
}

}  // namespace

void RenderDevice::Draw(const Texture* texture, std::span<const DrawVertex> vertices,
                        std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* t = texture ? impl_->Upload(*texture) : nullptr;
    if (texture && !t) return;
    if (t && DrawAsCopy(impl_->renderer, t, *texture, vertices, indices)) return;
    SDL_RenderGeometry(impl_->renderer, t, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void RenderDevice::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void RenderDevice::Present() {
    SDL_RenderPresent(impl_->renderer);
    ++impl_->frame;
    if (impl_->frame % 60 == 0) impl_->Evict();
}

bool RenderDevice::ReadPixels(int& width, int& height, std::vector<Rgba8>& pixels) const {
    SDL_Renderer* r = impl_->renderer;
    if (impl_->surface) {
        width = impl_->surface->w;
        height = impl_->surface->h;
    } else if (SDL_GetRendererOutputSize(r, &width, &height) != 0) {
        return false;
    }
    pixels.assign(static_cast<size_t>(width) * height, Rgba8{});
    // Read the whole output, bars included: without the logical size the read is in output pixels.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (lw) SDL_RenderSetLogicalSize(r, 0, 0);
    int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    if (lw) SDL_RenderSetLogicalSize(r, lw, lh);
    return rc == 0;
}

bool RenderDevice::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<Rgba8> px;
    if (!ReadPixels(w, h, px)) {
        Log::Write(std::string("render: cannot read the screen: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Write("render: cannot write " + path + ": " + IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace Tarvo
