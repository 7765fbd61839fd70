#pragma once
#include <cstdint>

namespace Tarvo {

// When an editor draws a scene curve. Stored by number in scene data.
enum class DisplayMode : std::int32_t { None = 0, Display = 1, DisplaySelected = 2 };

}  // namespace Tarvo
