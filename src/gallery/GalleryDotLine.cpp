/*
 * Builds the line once, at Awake, as child objects with one sprite each, so later changes to the
 * fields don't move or recolour the dots.
 */
#include "gallery/GalleryDotLine.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "slot/lines/DotLineRenderer.h"

namespace Tarvo {

void GalleryDotLine::Awake() {
    if (!dotSprite) return;
    int i = 0;
    // The floor of 0.01 keeps a zero or negative dotDistance out of the spacing.
    for (Vector3 p : DotLineRenderer::DotPositions(points, std::max(dotDistance, 0.01f))) {
        GameObject& dot = GameObject::Create("Dot " + std::to_string(i++), &transform());
        dot.transform().SetLocalPosition(p);
        dot.transform().SetLocalScale({dotScale, dotScale, 1});
        auto& sr = dot.AddComponent<SpriteRenderer>();
        sr.sprite = dotSprite;
        sr.color = color;
        sr.sortingOrder = sortingOrder;
    }
}

TARVO_COMPONENT(GalleryDotLine);

}  // namespace Tarvo
