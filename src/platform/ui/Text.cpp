/*
 * Turns a string into a texture and draws it as one quad inside the element's rectangle.
 * Rendered() keeps the texture and rebuilds it only when the text or style differs, so measuring
 * and drawing share it. DrawUi then scales, aligns and transforms that box and keeps its world
 * corners for layout checks.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {

void Text::OnValidate() {
    fontSize = std::clamp(fontSize, 1, 512);
    alignment = static_cast<TextAnchor>(std::clamp(static_cast<int>(alignment), 0, 8));
}

std::shared_ptr<Texture> Text::Rendered() {
    if (text.empty()) return nullptr;
    Rect r = rectTransform().rect();
    // A wrap width of 0 stands for no wrapping, so a wrapped text in a rectangle narrower than 1
    // still gets 1.
    TextStyle style{.size = fontSize,
                    .bold = bold,
                    .align = AnchorAlign(alignment),
                    .wrapWidth = horizontalOverflow == Overflow::Wrap && !shrinkToFit
                                     ? std::max(1, static_cast<int>(r.width))
                                     : 0};
    if (!texture_ || shown_ != text || !(style == style_)) {
        texture_ = TextRasterizer::Render(text, style);
        shown_ = text;
        style_ = style;
    }
    return texture_;
}

Vector2 Text::RenderedSize() {
    auto t = Rendered();
    return t ? Vector2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Vector2{};
}

void Text::DrawUi(DrawContext& ctx) {
    auto tex = Rendered();
    if (!tex) {
        for (Vector3& c : drawnCorners_) c = {};
        return;
    }
    Rect r = rectTransform().rect();
    float w = static_cast<float>(tex->Width()), h = static_cast<float>(tex->Height());
    if (shrinkToFit && w > 0 && h > 0) {
        // Capped at 1, so small text is not enlarged: 200 x 40 in a 100 x 30 rectangle scales by
        // min(1, 0.5, 0.75) = 0.5 and is drawn 100 x 20.
        const float scale = std::min({1.0f, r.width / w, r.height / h});
        w *= scale;
        h *= scale;
    }
    drawn_ = {w, h};
    Vector2 inRect = AnchorPoint(alignment, r.width, r.height);
    Vector2 inBox = AnchorPoint(alignment, w, h);
    // whole pixels keep the glyphs sharp on an unscaled canvas
    float x = std::round(r.x + inRect.x - inBox.x), y = std::round(r.y + inRect.y - inBox.y);
    Matrix4x4 m = transform().localToWorldMatrix();
    const Vector3 corners[4] = {m.MultiplyPoint({x, y, 0}), m.MultiplyPoint({x + w, y, 0}),
                                m.MultiplyPoint({x + w, y + h, 0}), m.MultiplyPoint({x, y + h, 0})};
    // v is 1 at the two lower corners and 0 at the upper ones.
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) drawnCorners_[i] = corners[i];
    ctx.Quad(tex.get(), corners, uv, DrawColor());
}

void Text::GetDrawnWorldCorners(Vector3 (&c)[4]) const {
    for (int i = 0; i < 4; ++i) c[i] = drawnCorners_[i];
}

TARVO_COMPONENT(Text);

}  // namespace Tarvo
