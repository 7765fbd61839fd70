#pragma once

namespace Tarvo {

// How winning lines are shown. Stored as an int in scene data, so the numbers are fixed.
enum class WinLineFlashing : int { All = 0, Sequenced = 1, None = 2 };

}  // namespace Tarvo
