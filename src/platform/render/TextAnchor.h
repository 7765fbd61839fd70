#pragma once
#include "platform/engine/Math.h"
#include "platform/render/TextRasterizer.h"

namespace Tarvo {

// Where a text's box sits relative to its object's position (labels) or inside its rectangle (canvas texts).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor's point inside a w x h box, from its lower-left corner.
inline Vector2 AnchorPoint(TextAnchor anchor, float w, float h) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f * w, (1.0f - (i / 3) * 0.5f) * h};
}

inline TextAlign AnchorAlign(TextAnchor anchor) {
    int col = static_cast<int>(anchor) % 3;
    return col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
}

}  // namespace Tarvo
