#pragma once
#include "platform/engine/Math.h"

namespace Tarvo {

// One step of the pointer, in design pixels from the screen's lower-left corner.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;          // since the last step
    Vector2 pressPosition;  // where the press began
    bool dragging = false;
};

}  // namespace Tarvo
