#pragma once
#include <cstdint>

namespace Tarvo {

// How a window comes and goes. Designers store the numbers: never renumber.
enum class WinAnimType : std::int32_t { AlphaFade = 0, Move = 1, Scale = 2 };

}  // namespace Tarvo
