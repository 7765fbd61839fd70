#pragma once
#include "slot/JackPotType.h"

namespace Tarvo {

// Everything one spin credits, known before the first coin moves: the jackpot, the line and scatter
// coins, the free spins and the level progress. A losing spin has only its progress.
struct SpinPayout {
    JackPotType jackPotType = JackPotType::None;
    int jackPotCoins = 0;  // 0 when no jackpot is paid (none won, or its amount was 0)
    int coins = 0;         // line and scatter coins, multipliers and line bet applied
    int freeSpins = 0;
    int winLines = 0;
    float levelProgress = 0;

    bool Won() const { return jackPotCoins > 0 || coins > 0 || freeSpins > 0; }
};

}  // namespace Tarvo
