/*
 * Turns a named place into a world position for a panel's centre. The area's diagonal corners are
 * reduced to edges and a midpoint, then half the panel's size moves the centre outward or inward
 * from the chosen edge, so that the panel's border touches it.
 */
#include "screens/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

Vector2 WindowPlacement::Size(const Vector3 (&c)[4]) {
    // Corners 0 and 2 are diagonal, so their differences give both sides; fabs keeps them positive
    // whichever corner is larger.
    return {std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)};
}

Vector3 WindowPlacement::Place(Position where, const Vector3 (&area)[4], Vector2 panelSize, Vector3 current,
                               Vector3 custom) {
    const float left = std::min(area[0].x, area[2].x), right = std::max(area[0].x, area[2].x);
    const float bottom = std::min(area[0].y, area[2].y), top = std::max(area[0].y, area[2].y);
    const float midX = (left + right) * 0.5f, midY = (bottom + top) * 0.5f;
    // With left = -4 and a panel 2 wide, hw is 1: LeftMiddleOut gives x = -5 and LeftMiddleIn x =
    // -3.
    const float hw = panelSize.x * 0.5f, hh = panelSize.y * 0.5f;
    const float z = current.z;
    switch (where) {
        case Position::LeftMiddleOut:
            return {left - hw, midY, z};
        case Position::RightMiddleOut:
            return {right + hw, midY, z};
        case Position::MiddleBottomOut:
            return {midX, bottom - hh, z};
        case Position::MiddleTopOut:
            return {midX, top + hh, z};
        case Position::LeftMiddleIn:
            return {left + hw, midY, z};
        case Position::RightMiddleIn:
            return {right - hw, midY, z};
        case Position::MiddleBottomIn:
            return {midX, bottom + hh, z};
        case Position::MiddleTopIn:
            return {midX, top - hh, z};
        case Position::CustomPosition:
            // Returned whole, so its own z replaces the current one.
            return custom;
        case Position::Center:
            return {midX, midY, z};
        case Position::AsIs:
            break;
    }
    return current;  // AsIs, and numbers no place has
}

}  // namespace Tarvo
