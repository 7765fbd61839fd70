#pragma once
#include "platform/engine/Fields.h"

namespace Tarvo {

// A fade of every image and text of a window.
struct FadeAnim {
    float time = 0.2f;

    static void Fields(FieldList<FadeAnim>& f) { f("time", &FadeAnim::time); }
};

}  // namespace Tarvo
