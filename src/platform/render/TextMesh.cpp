/*
 * Draws a label as one textured quad: the text is rasterised near its on-screen pixel height, then
 * scaled back to object units. The texture is reused until the text or its style changes. Size,
 * fit and anchor are worked out afresh when drawing.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"

namespace Tarvo {

void TextMesh::OnValidate() {
    fontSize = std::max(fontSize, 1);
    characterSize = std::max(characterSize, 0.0f);
    maxWidth = std::max(maxWidth, 0.0f);
    anchor = static_cast<TextAnchor>(std::clamp(static_cast<int>(anchor), 0, 8));
}

void TextMesh::Draw(DrawContext& ctx) {
    if (text.empty() || characterSize <= 0) return;
    float worldLine = fontSize * characterSize * 0.1f;
    Vector3 sx = transform().localToWorldMatrix().MultiplyVector({0, 1, 0});
    float onScreen = worldLine * ctx.PixelsPerUnit() * Vector3{sx.x, sx.y, 0}.Magnitude();
    TextStyle style{.size = std::clamp(static_cast<int>(std::lround(onScreen)), 6, 256),
                    .bold = bold,
                    .align = alignment};
    if (!texture_ || shown_ != text || !(style == style_)) {
        texture_ = TextRasterizer::Render(text, style);
        shown_ = text;
        style_ = style;
    }
    if (!texture_) return;
    // Dividing by the clamped size means the 6 to 256 limit affects sharpness, not the label's
    // size: 1.3 units at 26 pixels gives 0.05 per pixel.
    float perPixel = worldLine / style.size;
    float w = texture_->Width() * perPixel, h = texture_->Height() * perPixel;
    if (maxWidth > 0 && w > maxWidth) {
        // Height goes first, since the ratio needs the unshrunk w.
        h *= maxWidth / w;
        w = maxWidth;
    }
    drawn_ = {w, h};
    Vector2 a = AnchorPoint(anchor, w, h);
    Matrix4x4 m = transform().localToWorldMatrix();
    const Vector3 corners[4] = {m.MultiplyPoint({-a.x, -a.y, 0}), m.MultiplyPoint({w - a.x, -a.y, 0}),
                                m.MultiplyPoint({w - a.x, h - a.y, 0}), m.MultiplyPoint({-a.x, h - a.y, 0})};
    // Texture rows run down, so the bottom corners take v = 1.
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ctx.Quad(texture_.get(), corners, uv, color * MaterialColor());
}

TARVO_COMPONENT(TextMesh);

}  // namespace Tarvo
