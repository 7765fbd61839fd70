#pragma once
#include <cstdint>

namespace Tarvo {

// How a lamp ring lights. Stored as an int in scene data, so the numbers are fixed.
enum class LampsFlash : std::int32_t { Random = 0, All = 1, Sequence = 2, NoneEnabled = 3, NoneDisabled = 4 };

}  // namespace Tarvo
