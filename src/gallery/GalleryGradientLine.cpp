/*
 * Paints the gradient into two textures at Awake and builds the line from child sprites that share
 * them: one stretched strip per segment, one disc per point. The line's width goes into the
 * sprites' pixels per unit, so objects need no scale across the line.
 */
#include "gallery/GalleryGradientLine.h"

#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

Color GalleryGradientLine::At(float t) const {
    // Distance from the middle, doubled to run 0 to 1: t = 0.25 gives 0.5, an even mix of both
    // colours.
    float fromCenter = std::abs(t - 0.5f) * 2;
    return Color::Lerp(centerColor, edgeColor, std::min(1.0f, fromCenter));
}

std::shared_ptr<Texture> GalleryGradientLine::MakeStrip(const GalleryGradientLine& g) {
    auto tex = std::make_shared<Texture>(4096, 16);
    for (int y = 0; y < 16; ++y) {
        // Dividing by 15 puts the first and last of the 16 rows exactly on the two edges.
        Rgba8 c = ToRgba8(g.At(y / 15.0f));
        for (int x = 0; x < 4096; ++x) tex->SetPixel(x, y, c);
    }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture> GalleryGradientLine::MakeDisc(const GalleryGradientLine& g) {
    // Starts fully transparent, so the corners outside the disc stay invisible.
    auto tex = std::make_shared<Texture>(32, 32, Rgba8{255, 255, 255, 0});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Capping d at 15 below ends the gradient at 0.5 + 15/30 = 1, the edge colour.
            float d = std::hypot(x - 16.0f, y - 16.0f);
            // the disc's rim is the line's edge, its middle the line's centre
            if (d <= 16) tex->SetPixel(x, y, ToRgba8(g.At(0.5f + std::min(d, 15.0f) / 30.0f)));
        }
    tex->Apply();
    return tex;
}

void GalleryGradientLine::Awake() {
    // A line needs two points, and the width is a divisor below.
    if (points.size() < 2 || width <= 0) return;
    // The pivot at the left middle lets a segment turn and stretch from its first point; 16 pixels
    // at 16 / width per unit come out width units thick.
    auto strip = Sprite::Create(MakeStrip(*this), "", {0, 0.5f}, 16 / width);
    auto disc = Sprite::Create(MakeDisc(*this), "", {0.5f, 0.5f}, 32 / width);
    float stripLength = strip->Size().x;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        GameObject& seg = GameObject::Create("Segment " + std::to_string(i), &transform());
        seg.transform().SetLocalPosition(a);
        seg.transform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg});
        // Only the length is scaled, so long and short segments are equally thick.
        seg.transform().SetLocalScale({Vector3::Distance(a, b) / stripLength, 1, 1});
        auto& sr = seg.AddComponent<SpriteRenderer>();
        sr.sprite = strip;
        sr.sortingOrder = sortingOrder;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject& joint = GameObject::Create("Joint " + std::to_string(i), &transform());
        joint.transform().SetLocalPosition(points[i]);
        auto& sr = joint.AddComponent<SpriteRenderer>();
        sr.sprite = disc;
        // One order higher, so the discs cover the corners where strips meet.
        sr.sortingOrder = sortingOrder + 1;
    }
}

TARVO_COMPONENT(GalleryGradientLine);

}  // namespace Tarvo
