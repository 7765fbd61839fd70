#pragma once
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/RenderDevice.h"

namespace Tarvo {

Rgba8 ToRgba8(Color c);
Color operator*(Color a, Color b);

// Where a renderer draws this pass: the device and the map from world space into device pixels (y down).
class DrawContext {
public:
    DrawContext(RenderDevice& device, const Matrix4x4& worldToScreen);

    RenderDevice& device() { return device_; }
    const Matrix4x4& worldToScreen() const { return worldToScreen_; }
    // Device pixels per world unit along x (how big one unit looks).
    float PixelsPerUnit() const;
    Vector3 ToScreen(Vector3 world) const { return worldToScreen_.MultiplyPoint(world); }

    // Whether a triangle of world points, clockwise seen from its front, shows its back.
    bool FacesAway(Vector3 a, Vector3 b, Vector3 c) const;
    // A quad of four world corners (counter-clockwise from bottom-left) with texture coordinates (v down).
    void Quad(const Texture* texture, const Vector3 (&corners)[4], const Vector2 (&uv)[4], Color color);
    // Triangles of world points; colours per vertex, or one colour for all when `colors` is empty.
    // With `cullBack`, triangles that show their back (see FacesAway) are left out.
    void Triangles(const Texture* texture, std::span<const Vector3> world, std::span<const Vector2> uv,
                   std::span<const Color> colors, Color tint, std::span<const int> indices,
                   bool cullBack = false);
    // Triangles already in device pixels.
    void Screen(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices) {
        device_.Draw(texture, vertices, indices);
    }

private:
    RenderDevice& device_;
    Matrix4x4 worldToScreen_;
    std::vector<DrawVertex> scratch_;
    std::vector<int> kept_;
};

}  // namespace Tarvo
