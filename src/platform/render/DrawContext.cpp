/*
 * Turns world-space shapes into colored, textured device vertices. Quad and Triangles project
 * their points here and each end in one Draw call. Back faces are judged from the projected
 * positions, so the same test serves culling and FacesAway.
 */
#include "platform/render/DrawContext.h"

#include <algorithm>

namespace Tarvo {

Rgba8 ToRgba8(Color c) {
    // Adding a half makes the cast round to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

DrawContext::DrawContext(RenderDevice& device, const Matrix4x4& worldToScreen)
    : device_(device), worldToScreen_(worldToScreen) {}

float DrawContext::PixelsPerUnit() const {
    Vector3 v = worldToScreen_.MultiplyVector({1, 0, 0});
    return Vector3{v.x, v.y, 0}.Magnitude();
}

namespace {
// A front face winds clockwise as the player sees it; device rows grow downward, which makes its signed
// area positive there.
bool ShowsBack(float px, float py, float qx, float qy, float rx, float ry) {
    // Twice the signed area. Points (0,0), (10,0), (0,10) give 100, a front face; zero, a triangle
    // seen edge-on, counts as back.
    return (qx - px) * (ry - py) - (qy - py) * (rx - px) <= 0;
}
}  // namespace

bool DrawContext::FacesAway(Vector3 a, Vector3 b, Vector3 c) const {
    Vector3 p = ToScreen(a), q = ToScreen(b), r = ToScreen(c);
    return ShowsBack(p.x, p.y, q.x, q.y, r.x, r.y);
}

void DrawContext::Quad(const Texture* texture, const Vector3 (&corners)[4], const Vector2 (&uv)[4],
                       Color color) {
    // Two triangles share the diagonal from corner 0 to 2, so the corners must go around the edge
    // in order.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Rgba8 c = ToRgba8(color);
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 s = ToScreen(corners[i]);
        v[i] = {s.x, s.y, c, uv[i].x, uv[i].y};
    }
    device_.Draw(texture, v, kQuad);
}

void DrawContext::Triangles(const Texture* texture, std::span<const Vector3> world,
                            std::span<const Vector2> uv, std::span<const Color> colors, Color tint,
                            std::span<const int> indices, bool cullBack) {
    scratch_.resize(world.size());
    Rgba8 one = ToRgba8(tint);
    for (size_t i = 0; i < world.size(); ++i) {
        Vector3 s = ToScreen(world[i]);
        Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        // Lists shorter than world are allowed: a vertex without a color gets the tint alone, one
        // without a uv the default Vector2.
        scratch_[i] = {s.x, s.y, i < colors.size() ? ToRgba8(colors[i] * tint) : one, t.x, t.y};
    }
    if (!cullBack) return device_.Draw(texture, scratch_, indices);
    kept_.clear();
    // An incomplete last triple is dropped: 8 indices give the triangles at 0 and 3 only. Each
    // index must be below world.size().
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawVertex &p = scratch_[indices[i]], &q = scratch_[indices[i + 1]],
                         &r = scratch_[indices[i + 2]];
        if (ShowsBack(p.x, p.y, q.x, q.y, r.x, r.y)) continue;
        kept_.insert(kept_.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    device_.Draw(texture, scratch_, kept_);
}

}  // namespace Tarvo
