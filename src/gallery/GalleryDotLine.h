#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// A pay line drawn as a row of dot sprites: each segment gets about one dot per dotDistance, ends included,
// shared joints once.
class GalleryDotLine : public Component {
public:
    std::vector<Vector3> points;  // local to this object
    SpritePtr dotSprite;
    float dotDistance = 0.5f;
    float dotScale = 0.3f;
    Color color = Color::White();
    int sortingOrder = 20;

    static void Fields(FieldList<GalleryDotLine>& f) {
        f("points", &GalleryDotLine::points)("dotSprite", &GalleryDotLine::dotSprite)(
            "dotDistance", &GalleryDotLine::dotDistance)("dotScale", &GalleryDotLine::dotScale)(
            "color", &GalleryDotLine::color)("sortingOrder", &GalleryDotLine::sortingOrder);
    }
    void Awake() override;
};

}  // namespace Tarvo
