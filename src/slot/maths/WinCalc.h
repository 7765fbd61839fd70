#pragma once
#include <cstdint>

#include "slot/maths/ScatterWin.h"

namespace Tarvo {

// The statistics search of one window (every line of the machine, selected or not): the sums whose
// names end in Calc.
struct WinCalc {
    std::int64_t lineWinCoins = 0;          // GetLineWinCoinsCalc
    std::int64_t lineWinSpins = 0;          // GetLineWinSpinsCalc
    std::int64_t linePayMultiplier = 1;     // GetLinePayMultiplierCalc
    int winLinesCount = 0;                  // GetWinLinesCountCalc
    ScatterWin scatter;                     // scatterWinCalc (count and row)
    std::int64_t scatterWinCoins = 0;       // GetScatterWinCoinsCalc
    std::int64_t scatterWinSpins = 0;       // GetScatterWinSpinsCalc
    std::int64_t scatterPayMultiplier = 1;  // GetScatterPayMultiplierCalc
};

}  // namespace Tarvo
