#pragma once
#include <cstdint>

namespace Tarvo {

// The button a message window was closed with; None until one is pressed.
enum class MessageAnswer : std::int32_t { None = 0, Yes = 1, Cancel = 2, No = 3 };

}  // namespace Tarvo
