#pragma once

namespace Tarvo {

// Which generator draws the reel stops: the engine's uniform integer or RandomMT. Stored as an int in scene
// data, so the numbers are fixed.
enum class RNGType : int { Kestra = 0, MersenneTwister = 1 };

}  // namespace Tarvo
