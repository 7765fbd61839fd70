#pragma once

namespace Tarvo {

// Which progressive jackpot a spin won. Stored as an int in scene data, so the numbers are fixed.
enum class JackPotType : int { None = 0, Mini = 1, Maxi = 2, Mega = 3 };

}  // namespace Tarvo
