/*
 * Blurs a texture vertically into a new one. Pixels become floats premultiplied by alpha, pass
 * twice through a box average that slides down each column, then are divided by alpha and rounded
 * back to bytes. A radius of zero or less, or a picture one row high, skips the averaging but not
 * the conversion.
 */
#include "platform/render/MotionBlur.h"

#include <algorithm>
#include <vector>

namespace Tarvo {
namespace {

// Here r, g and b run from 0 to 255 times alpha, while a runs from 0 to 1.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// One box pass down every column; two passes give a softer, tent-shaped streak.
void BoxPass(std::vector<Premultiplied>& px, int w, int h, int radius) {
    // Results wait here because the sliding sum still needs the unblurred rows when they leave the
    // window.
    std::vector<Premultiplied> column(static_cast<size_t>(h));
    const float n = static_cast<float>(2 * radius + 1);
    for (int x = 0; x < w; ++x) {
        Premultiplied sum;
        auto at = [&](int y) -> const Premultiplied& {
            return px[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
        };
        // Rows outside the picture add nothing but still count in n, so the ends fade: with radius
        // 1, row 0 of an opaque column gets alpha 2/3.
        for (int y = -radius; y <= radius; ++y) {
            const auto& p = y < 0 || y >= h ? Premultiplied{} : at(y);
            sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
        }
        // On entry sum covers rows y - radius to y + radius; one row leaves and one enters per
        // step, so the cost does not grow with the radius.
        for (int y = 0; y < h; ++y) {
            column[static_cast<size_t>(y)] = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            int out = y - radius, in = y + radius + 1;
            if (out >= 0) {
                const auto& p = at(out);
                sum.r -= p.r, sum.g -= p.g, sum.b -= p.b, sum.a -= p.a;
            }
            if (in < h) {
                const auto& p = at(in);
                sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
            }
        }
        for (int y = 0; y < h; ++y) px[static_cast<size_t>(y) * w + x] = column[static_cast<size_t>(y)];
    }
}

}  // namespace

std::shared_ptr<Texture> VerticalMotionBlur(const Texture& sharp, int radius) {
    const int w = sharp.Width(), h = sharp.Height();
    auto out = std::make_shared<Texture>(w, h);
    out->filterMode = sharp.filterMode;
    std::vector<Premultiplied> px(static_cast<size_t>(w) * h);
    const auto& src = sharp.Pixels();
    for (size_t i = 0; i < px.size(); ++i) {
        float a = src[i].a / 255.0f;
        px[i] = {src[i].r * a, src[i].g * a, src[i].b * a, a};
    }
    if (radius > 0 && h > 1) {
        BoxPass(px, w, h, radius);
        BoxPass(px, w, h, radius);
    }
    auto& dst = out->MutablePixels();
    for (size_t i = 0; i < px.size(); ++i) {
        const auto& p = px[i];
        // Clamping absorbs rounding drift from the running sums; adding 0.5 rounds to nearest.
        auto c = [&](float v) { return static_cast<std::uint8_t>(std::clamp(v / p.a, 0.0f, 255.0f) + 0.5f); };
        dst[i] = p.a > 1e-6f ? Rgba8{c(p.r), c(p.g), c(p.b),
                                     static_cast<std::uint8_t>(std::clamp(p.a, 0.0f, 1.0f) * 255.0f + 0.5f)}
                             : Rgba8{0, 0, 0, 0};
    }
    out->Apply();
    return out;
}

}  // namespace Tarvo
