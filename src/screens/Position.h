#pragma once
#include <cstdint>

namespace Tarvo {

// Where a window's panel is put or moved to: just outside ("Out") or just inside ("In") an edge of the
// screen, a designer's point, where it already is, or the middle. Stored as numbers in scene data.
enum class Position : std::int32_t {
    LeftMiddleOut = 0,
    RightMiddleOut = 1,
    MiddleBottomOut = 2,
    MiddleTopOut = 3,
    LeftMiddleIn = 4,
    RightMiddleIn = 5,
    MiddleBottomIn = 6,
    MiddleTopIn = 7,
    CustomPosition = 8,
    AsIs = 9,
    Center = 10,
};

}  // namespace Tarvo
