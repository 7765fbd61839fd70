#include "platform/input/Physics2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Collider2D.h"

namespace Tarvo {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> hits;
    for (auto* c : Collider2D::All())
        if (c->isActiveAndEnabled() && !c->DestroyRequested() && c->OverlapPoint(point)) hits.push_back(c);
    // The front of a drum wins over its back, which covers the same screen area.
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Tarvo
