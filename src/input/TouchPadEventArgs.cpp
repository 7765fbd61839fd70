/*
 * Fills a touch's record from a screen position: the main camera turns it into a world point, and
 * the colliders there become the list Hits searches.
 */
#include "input/TouchPadEventArgs.h"

#include <cmath>

#include "input/TouchPadMessageTarget.h"
#include "platform/input/Physics2D.h"
#include "platform/render/Camera.h"

namespace Tarvo {

void TouchPadEventArgs::SetTouch(Vector2 position, Vector2 delta, Phase phase) {
    touchPos = position;
    Camera* cam = Camera::main();
    wPos = cam ? cam->ScreenToWorldPoint({position.x, position.y, 0}) : Vector3{position.x, position.y, 0};
    hits.clear();
    for (Collider2D* c : Physics2D::OverlapPointAll({wPos.x, wPos.y})) hits.emplace_back(c);
    touchDeltaPosRaw = delta;
    // Began and Ended leave these two alone, so after release they still describe the last move.
    if (phase == Phase::Moved) {
        lastDragDir = delta;
        priorityAxe = GetPriorityOneDirAbs(delta);
    }
}

Vector2 TouchPadEventArgs::GetPriorityOneDirAbs(Vector2 dir) {
    // A tie counts as vertical: (3, -3) gives (0, 1).
    return std::abs(dir.y) < std::abs(dir.x) ? Vector2{1, 0} : Vector2{0, 1};
}

GameObject* TouchPadEventArgs::GetIconDrag() const {
    auto* t = firstSelected.get();
    return t ? t->GetDataIcon() : nullptr;
}

bool TouchPadEventArgs::Hits(const Collider2D* collider) const {
    for (auto& h : hits)
        if (h.get() == collider) return true;
    return false;
}

}  // namespace Tarvo
