#pragma once
#include <cmath>

#include "platform/engine/Math.h"

namespace Tarvo {

// The point of an object's own x/y plane that shows at a world (x, y) position: solves
// p = origin + a * X + b * Y for (a, b) with the object's axes as seen from the front. False when the
// plane is seen edge-on. Works for moved, scaled and turned objects alike.
inline bool PlanePointAt(const Matrix4x4& m, Vector2 p, Vector2& local) {
    float ax = m.m[0], ay = m.m[1], bx = m.m[4], by = m.m[5];
    float det = ax * by - bx * ay;
    // against the axes' full lengths: a plane turned edge-on keeps them but shows none of its area
    float scale = std::hypot(ax, ay, m.m[2]) * std::hypot(bx, by, m.m[6]);
    if (scale == 0 || std::abs(det) < 1e-5f * scale) return false;
    float dx = p.x - m.m[12], dy = p.y - m.m[13];
    local = {(dx * by - bx * dy) / det, (ax * dy - dx * ay) / det};
    return true;
}

}  // namespace Tarvo
