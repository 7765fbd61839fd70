/*
 * Finds the clip that governs a renderer and that clip's bounds in pixels. Of() climbs from the
 * renderer's object through its parents and stops at the first active clip not marked for
 * destruction; ScreenRect() projects the window's corners through the draw context.
 */
#include "platform/render/RenderClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Renderer.h"

namespace Tarvo {

std::optional<PixelRect> RenderClip::ScreenRect(const DrawContext& ctx) const {
    Matrix4x4 m = transform().localToWorldMatrix();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // A window turned on screen yields the upright box around its corners.
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            Vector3 s = ctx.ToScreen(m.MultiplyPoint({offset.x + sx * size.x, offset.y + sy * size.y, 0}));
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
    // Edges are rounded rather than the size, so windows sharing an edge still meet: 10.4 to 20.6
    // gives left 10, width 11.
    int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    PixelRect r{left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return r;
}

const RenderClip* RenderClip::Of(const Renderer& renderer) {
    const auto& clips = All();
    if (clips.empty()) return nullptr;  // the common case costs one test
    for (const GameObject* g = &renderer.gameObject(); g; g = g->parentObject())
        for (const RenderClip* c : clips)
            if (&c->gameObject() == g && c->isActiveAndEnabled() && !c->DestroyRequested()) return c;
    return nullptr;
}

TARVO_COMPONENT(RenderClip);

}  // namespace Tarvo
