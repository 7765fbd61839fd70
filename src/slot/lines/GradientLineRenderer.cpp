/*
 * Draws a pay line as one stretched sprite per path segment and a disc on each path point, both
 * coloured from a gradient. Create takes the two textures from Bake, which shares them between
 * lines of equal gradient, then builds the sprites hidden. Showing, flashing and ordering
 * afterwards work on that list of sprites.
 */
#include "slot/lines/GradientLineRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "effects/Creator.h"
#include "platform/render/DrawContext.h"
#include "slot/lines/LineBehavior.h"

namespace Tarvo {

TARVO_COMPONENT(GradientLineRenderer);

Color GradientLineRenderer::Evaluate(const std::vector<Color>& g, float t) {
    if (g.empty()) return Color::White();
    if (g.size() == 1) return g[0];
    // With three colours, t = 0.75 gives x = 1.5: halfway between the second and the third. At t =
    // 1, x is 2 and the index is held at 1, so g[i + 1] stays in range and the blend lands on the
    // last colour.
    float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(g.size() - 1);
    size_t i = std::min(static_cast<size_t>(x), g.size() - 2);
    return Color::Lerp(g[i], g[i + 1], x - static_cast<float>(i));
}

GradientLineRenderer::Baked GradientLineRenderer::Bake(const std::vector<Color>& g) {
    using Key = std::vector<std::tuple<float, float, float, float>>;
    // The cache holds weak pointers, so it does not keep textures alive: once the last line using
    // them is gone, lock() returns null and the next call bakes them again.
    static std::map<Key, std::pair<std::weak_ptr<Texture>, std::weak_ptr<Texture>>> cache;
    Key key;
    for (const Color& c : g) key.emplace_back(c.r, c.g, c.b, c.a);
    auto& slot = cache[key];
    Baked b{slot.first.lock(), slot.second.lock()};
    if (!b.lineTexture) {
        b.lineTexture = std::make_shared<Texture>(StripWidth, StripHeight);
        for (int y = 0; y < StripHeight; ++y) {
            // Rows 0 to 15 map onto 0 to 1, so both edges get the gradient's end colours exactly.
            Rgba8 c = ToRgba8(Evaluate(g, y / 15.0f));
            for (int x = 0; x < StripWidth; ++x) b.lineTexture->SetPixel(x, y, c);
        }
        b.lineTexture->filterMode = FilterMode::Bilinear;
        b.lineTexture->Apply();
        slot.first = b.lineTexture;
    }
    if (!b.dotTexture) {
        b.dotTexture = std::make_shared<Texture>(DiscSize, DiscSize, Rgba8{255, 255, 255, 0});
        for (int y = 0; y < DiscSize; ++y)
            for (int x = 0; x < DiscSize; ++x) {
                float d = std::hypot(x - 16.0f, y - 16.0f);
                // The gradient runs from the centre outwards; at distance 16 the position passes 1
                // and is clamped to the last colour. Pixels farther out stay transparent, which
                // makes the square a disc.
                if (d <= 16) b.dotTexture->SetPixel(x, y, ToRgba8(Evaluate(g, d / 15.0f)));
            }
        b.dotTexture->Apply();
        slot.second = b.dotTexture;
    }
    return b;
}

void GradientLineRenderer::Create(LinesController* controller, LineBehavior& line) {
    SlotLineRenderer::Create(controller, line);
    int order = sortingOrder + GetNextAddSortingOrder();
    rend_.clear();
    colors.clear();
    if (path_.size() < 2 || width <= 0) return;
    baked_ = Bake(gradient);
    // the strip's rows run across the line; the sprite is laid along x
    auto strip = Sprite::Create(baked_.lineTexture, "", {0, 0.5f}, StripHeight / width);
    // Dividing the pixel size by the width makes both sprites as thick as the line. At width 0.3
    // the strip is 0.3 high and 76.8 long, and the disc 0.3 across.
    auto disc = Sprite::Create(baked_.dotTexture, "", {0.5f, 0.5f}, DiscSize / width);
    Color tint = useBehColor ? line.lineInfoColor : Color::White();
    float stripLength = strip->Size().x;
    auto add = [&](SpriteRenderer* sr) {
        if (!sr) return;
        sr->color = tint;
        rend_.emplace_back(sr);
        colors.push_back(tint);
    };
    for (size_t i = 0; i + 1 < path_.size(); ++i) {
        Vector3 a = path_[i], b = path_[i + 1];
        SpriteRenderer* sr = Creator::CreateSprite(&transform(), strip, material, a, sortingLayerID, order);
        if (sr) {
            sr->transform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg});
            // The strip is pivoted at its left end, so scaling it along x stretches it from a to
            // b: a segment of 3.84 needs 0.05 of a 76.8 strip.
            sr->transform().SetLocalScale({Vector3::Distance(a, b) / stripLength, 1, 1});
        }
        add(sr);
    }
    // The discs lie one order above the strips and cover the corners where two segments meet.
    for (Vector3 p : path_)
        add(Creator::CreateSprite(&transform(), disc, material, p, sortingLayerID, order + 1));
    SetLineVisible(false);
}

void GradientLineRenderer::SetLineRenderOrder(int order) {
    for (auto& r : rend_)
        if (r) r->sortingOrder = order;
}

void GradientLineRenderer::SetLineVisible(bool visible) {
    for (auto& r : rend_)
        if (r) r->SetEnabled(visible);
}

void GradientLineRenderer::LineFlashing(bool flashing) {
    Flash(flashing, [this](float k) { FadeSprites(rend_, k); });
}

void GradientLineRenderer::LineBurn(bool burn, float, std::function<void()> completeCallBack) {
    BurnShowing(burn, std::move(completeCallBack));
}

}  // namespace Tarvo
