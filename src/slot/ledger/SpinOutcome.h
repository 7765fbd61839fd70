#pragma once
#include <cstdint>

#include "slot/spin/SpinPayout.h"

namespace Tarvo {

// What a spin pays, worked out from its stops before the reels turn: its credits, and the jackpots as
// they stand once it is paid (each grown by this spin, the one won back at its start).
struct SpinOutcome : SpinPayout {
    int mini = 0, maxi = 0, mega = 0;

    std::int64_t Credit() const { return std::int64_t{coins} + jackPotCoins; }
};

}  // namespace Tarvo
