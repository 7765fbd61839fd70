/*
 * Works out the dot positions once, at Awake, and makes a child sprite object for each, so later
 * changes to the fields do not move the dots.
 */
#include "gallery/GalleryDotLine.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

std::vector<Vector3> GalleryDotLine::DotPositions(const std::vector<Vector3>& path, float dotDistance) {
    std::vector<Vector3> dots;
    for (size_t s = 0; s + 1 < path.size(); ++s) {
        Vector3 a = path[s], b = path[s + 1];
        float len = Vector3::Distance(a, b);
        // Counts both ends: a length of 2 at distance 0.5 gives 5 dots. The minimum of 2 keeps the
        // division by n - 1 valid.
        int n = len > dotDistance ? Mathf::RoundToInt(len / dotDistance + 1) : 2;
        bool last = s + 2 == path.size();
        // Segments before the last leave out their end point, because the next one starts there.
        for (int k = 0; k < n - (last ? 0 : 1); ++k)
            dots.push_back(a + (b - a) * (static_cast<float>(k) / (n - 1)));
    }
    return dots;
}

void GalleryDotLine::Awake() {
    if (!dotSprite) return;
    int i = 0;
    for (Vector3 p : DotPositions(points, std::max(dotDistance, 0.01f))) {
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
