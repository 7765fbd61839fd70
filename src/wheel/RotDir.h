#pragma once
#include <cstdint>

namespace TarvoFW {

// Stored as an int in scene data.
enum class RotDir : std::int32_t { Counter = 0, ClockWise = 1 };

}  // namespace TarvoFW
