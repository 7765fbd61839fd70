#pragma once

namespace Tarvo {

// How the jackpots grow after each spin. Stored as an int in scene data, so the numbers are fixed.
enum class JackPotIncType : int { Const = 0, Percent = 1 };

}  // namespace Tarvo
