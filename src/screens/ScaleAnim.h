#pragma once
#include "platform/engine/Fields.h"
#include "screens/ScaleType.h"

namespace Tarvo {

// A grow or shrink of a window's panel about its middle or one edge.
struct ScaleAnim {
    ScaleType scaleType = ScaleType::CenterXY;
    float time = 0.2f;

    static void Fields(FieldList<ScaleAnim>& f) {
        f("scaleType", &ScaleAnim::scaleType)("time", &ScaleAnim::time);
    }
};

}  // namespace Tarvo
