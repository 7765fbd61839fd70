/*
 * Draws a sprite, or a plain tinted rectangle, as one quad or as a triangle fan. The element's
 * rectangle is first narrowed to the sprite's aspect if asked, then the sprite's pixel area
 * becomes texture coordinates, and a shared helper maps fractions of the rectangle to both world
 * points and texture points. Full images and straight fills take the quad path; a partial radial
 * fill builds the fan.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {

void Image::OnValidate() {
    fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    fillOrigin = std::clamp(fillOrigin, 0, 3);
}

void Image::SetFillAmount(float f) { fillAmount = std::clamp(f, 0.0f, 1.0f); }

void Image::DrawUi(DrawContext& ctx) {
    Rect r = rectTransform().rect();
    if (preserveAspect && sprite && sprite->rectHeight > 0 && r.height > 0) {
        float aspect = sprite->rectWidth / sprite->rectHeight;
        // The rectangle is wider than the sprite: keep the height and centre the narrower width. A
        // square sprite in 200 x 100 gets a width of 100 and moves right by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (tex) {
        u0 = sprite->rectX / tex->Width();
        u1 = (sprite->rectX + sprite->rectWidth) / tex->Width();
        vTop = sprite->rectY / tex->Height();
        vBottom = (sprite->rectY + sprite->rectHeight) / tex->Height();
    }
    // A point of the rectangle by its fractions (0..1 from the lower-left) and its texture coordinate.
    Matrix4x4 m = transform().localToWorldMatrix();
    auto at = [&](float fx, float fy, Vector3& world, Vector2& uv) {
        world = m.MultiplyPoint({r.x + fx * r.width, r.y + fy * r.height, 0});
        uv = {u0 + (u1 - u0) * fx, vBottom + (vTop - vBottom) * fy};
    };
    Color tint = DrawColor();
    float f = type == Type::Filled ? fillAmount : 1;
    if (f <= 0) return;

    if (type != Type::Filled || fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical ||
        f >= 1) {
        float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
        if (type == Type::Filled && f < 1) {
            bool fromFar = fillOrigin == 1;  // right, or top
            // The same fractions crop position and texture, so a partial fill uncovers the sprite
            // instead of squeezing it. Horizontal from the right at 0.25 draws x from 0.75 to 1.
            float& lo = fillMethod == FillMethod::Horizontal ? x0 : y0;
            float& hi = fillMethod == FillMethod::Horizontal ? x1 : y1;
            if (fromFar)
                lo = 1 - f;
            else
                hi = f;
        }
        Vector3 c[4];
        Vector2 uv[4];
        at(x0, y0, c[0], uv[0]);
        at(x1, y0, c[1], uv[1]);
        at(x1, y1, c[2], uv[2]);
        at(x0, y1, c[3], uv[3]);
        ctx.Quad(tex, c, uv, tint);
        return;
    }

    // Radial: a fan from the centre through points on the border, the border's corners included so the
    // edge stays straight.
    constexpr float kTau = 6.2831853f;
    // Start angles in turns, counter-clockwise from the right: bottom, right, top, left.
    float start = std::array<float, 4>{-0.25f, 0.0f, 0.25f, 0.5f}[static_cast<size_t>(fillOrigin % 4)] * kTau;
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = f * kTau;
    std::vector<float> steps;
    constexpr int kSamples = 64;
    for (int i = 0; i <= kSamples; ++i) steps.push_back(sweep * i / kSamples);
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // corner angles measured along the sweep from its start
        float a = corner * kTau;
        // fmod keeps the sign of its argument, so two turns are added first: the difference can be
        // as low as -1.125 turns. Clockwise from the bottom, the lower-left corner (0.625) gives
        // -0.25 - 0.625 + 2 = 1.125, which wraps to 0.125 of a turn.
        float along = std::fmod((dir > 0 ? a - start : start - a) + 2 * kTau, kTau);
        if (along < sweep) steps.push_back(along);
    }
    // The corners were appended after the samples; the fan joins neighbours, so the points must be
    // in sweep order.
    std::sort(steps.begin(), steps.end());
    std::vector<Vector3> world;
    std::vector<Vector2> uv;
    std::vector<int> idx;
    Vector3 w;
    Vector2 t;
    at(0.5f, 0.5f, w, t);
    world.push_back(w);
    uv.push_back(t);
    for (float s : steps) {
        float a = start + dir * s;
        // The corners of a non-square rectangle sit at 45 degrees in its own 0..1 square, so walk that
        // square.
        float cx = std::cos(a), cy = std::sin(a);
        // Stretches the unit direction until its larger component is 0.5, which puts the point on
        // the square's border. At 45 degrees both become 0.5, the corner itself.
        float k = 0.5f / std::max(std::abs(cx), std::abs(cy));
        at(0.5f + cx * k, 0.5f + cy * k, w, t);
        world.push_back(w);
        uv.push_back(t);
    }
    for (int i = 1; i + 1 < static_cast<int>(world.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.Triangles(tex, world, uv, {}, tint, idx);
}

TARVO_COMPONENT(Image);

}  // namespace Tarvo
