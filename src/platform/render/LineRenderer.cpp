/*
 * Turns a polyline into a strip of triangles and hands it to DrawContext::Screen. Points are
 * projected to device pixels first, so the width is laid out on screen and the line faces the
 * viewer. Distance along the projected line then drives width, colour and the u coordinate alike.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"

namespace Tarvo {
namespace {

// Unit normal of d, or zero when d is too short to have a direction.
Vector2 Perp(Vector2 d) {
    float m = d.Magnitude();
    return m > 1e-6f ? Vector2{-d.y / m, d.x / m} : Vector2{0, 0};
}

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

void LineRenderer::Draw(DrawContext& ctx) {
    size_t n = positions.size();
    if (n < 2) return;
    Matrix4x4 local = transform().localToWorldMatrix();
    std::vector<Vector2> pts(n);
    std::vector<float> along(n, 0);
    for (size_t i = 0; i < n; ++i) {
        Vector3 w = useWorldSpace ? positions[i] : local.MultiplyPoint(positions[i]);
        Vector3 s = ctx.ToScreen(w);
        pts[i] = {s.x, s.y};
        if (i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).Magnitude();
    }
    // When all points coincide on screen the length is zero; 1 keeps t at 0 instead of NaN.
    float total = along.back() > 0 ? along.back() : 1;
    float ppu = ctx.PixelsPerUnit();
    const Texture* tex = material ? material->mainTexture.get() : nullptr;
    Color tint = MaterialColor();

    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
        // Mitred joints: the offset bisects the two segments and grows so the edges stay parallel, up to a
        // limit that keeps sharp turns from spiking.
        Vector2 before = i > 0 ? Perp(pts[i] - pts[i - 1]) : Perp(pts[1] - pts[0]);
        Vector2 after = i + 1 < n ? Perp(pts[i + 1] - pts[i]) : before;
        Vector2 miter = before + after;
        float m = miter.Magnitude();
        // On a full reversal the two normals cancel out, so the incoming one stands in.
        miter = m > 1e-6f ? miter / m : before;
        // The floor limits the widening to double: a right-angle turn has a cosine of about 0.707
        // and widens by 1.41.
        float cosHalf = std::max(Dot(miter, before), 0.5f);
        float t = along[i] / total;
        float half = 0.5f * ppu * (startWidth + (endWidth - startWidth) * t) / cosHalf;
        Rgba8 c = ToRgba8(Color::Lerp(startColor, endColor, t) * tint);
        Vector2 a = pts[i] + miter * half, b = pts[i] - miter * half;
        vertices_.push_back({a.x, a.y, c, t, 0});
        vertices_.push_back({b.x, b.y, c, t, 1});
        if (i) {
            // Point i owns vertices 2i and 2i + 1: i = 1 gives k = 2 and triangles 0 1 2 and 1 3
            // 2.
            int k = static_cast<int>(2 * i);
            indices_.insert(indices_.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    ctx.Screen(tex, vertices_, indices_);
}

TARVO_COMPONENT(LineRenderer);

}  // namespace Tarvo
