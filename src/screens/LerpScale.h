#pragma once
#include "platform/engine/Math.h"

namespace Tarvo {

// A scale with an offset, as a scaler may ease towards.
struct LerpScale {
    float scale = 1;
    Vector3 offset{};

    // Equal only when both exist.
    static bool Equal(const LerpScale* a, const LerpScale* b) {
        return a && b && a->scale == b->scale && a->offset.x == b->offset.x && a->offset.y == b->offset.y &&
               a->offset.z == b->offset.z;
    }
};

}  // namespace Tarvo
