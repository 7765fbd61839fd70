/*
 * Turns a sprite into one textured quad: WorldCorners places it by pivot and transform, then Draw
 * culls it if asked, maps the sprite's rectangle to texture coordinates and tints it.
 */
#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"

namespace Tarvo {

bool SpriteRenderer::WorldCorners(Vector3 (&out)[4]) const {
    if (!sprite || !sprite->texture) return false;
    Vector2 size = sprite->Size();
    // Puts the pivot at the object's origin: a 2 x 1 sprite with pivot 0.5, 0.5 spans -1 to 1
    // across and -0.5 to 0.5 up.
    float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    Matrix4x4 m = transform().localToWorldMatrix();
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x0 + size.x, y0, 0});
    out[2] = m.MultiplyPoint({x0 + size.x, y0 + size.y, 0});
    out[3] = m.MultiplyPoint({x0, y0 + size.y, 0});
    return true;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    Vector3 corners[4];
    if (!WorldCorners(corners)) return;
    if (cullBackFaces && ctx.FacesAway(corners[0], corners[3], corners[2])) return;
    const Texture& t = *sprite->texture;
    float u0 = sprite->rectX / t.Width(), u1 = (sprite->rectX + sprite->rectWidth) / t.Width();
    float vTop = sprite->rectY / t.Height(), vBottom = (sprite->rectY + sprite->rectHeight) / t.Height();
    // Swapping texture coordinates leaves the corners alone, so a flip does not affect culling.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const Vector2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    ctx.Quad(&t, corners, uv, color * MaterialColor());
}

TARVO_COMPONENT(SpriteRenderer);

}  // namespace Tarvo
