#pragma once
#include <cstdint>

namespace Tarvo {

// What stays still while a window's panel grows or shrinks: its middle, or one of its edges.
enum class ScaleType : std::int32_t {
    CenterXY = 0,
    CenterX = 1,
    CenterY = 2,
    Top = 3,
    Bottom = 4,
    Left = 5,
    Right = 6,
};

}  // namespace Tarvo
