#pragma once

namespace Tarvo {

// How the next deal product is chosen.
enum class OrderIAP { RANDOM = 0, SEQUENCED = 1 };

}  // namespace Tarvo
