#pragma once
#include "slot/JackPotType.h"

namespace Tarvo {

// What a spin pays, worked out from its stops before the reels turn.
struct SpinOutcome {
    int coins = 0;  // line and scatter coins, multiplied as the machine says
    JackPotType jackPotType = JackPotType::None;
    int jackPotCoins = 0;
    int freeSpins = 0;        // free spins won
    float levelProgress = 0;  // progress added (a loss adds some too)
    int winLines = 0;
    // The jackpots once the spin is paid: each grown by this spin, the one won back at its start.
    int mini = 0, maxi = 0, mega = 0;

    long long Credit() const { return static_cast<long long>(coins) + jackPotCoins; }
};

}  // namespace Tarvo
