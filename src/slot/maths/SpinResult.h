#pragma once
#include <cstdint>
#include <vector>

#include "slot/JackPotType.h"
#include "slot/maths/LineWin.h"
#include "slot/maths/ScatterWin.h"

namespace Tarvo {

class WinEvaluator;

// Everything one live search found in a window. Keep one and pass it to every search: its lists keep
// their room, so a search allocates nothing once they have grown.
class SpinResult {
public:
    std::vector<LineWin> lineWins;  // winning selected lines, in line order

    ScatterWin scatter;             // the count is kept even without a win
    std::vector<int> scatterCells;  // window cells of the scatters when there is a scatter win

    JackPotType jackPotType = JackPotType::None;  // GetJackPotWin
    int jackPotSymbol = -1;                       // the symbol whose group was counted, -1 for none
    std::vector<int> jackPotCells;                // the group's cells when a jackpot was won

    // The sums of the win controller, 64-bit and saturating; a multiplier below 1 counts as 1.
    std::int64_t winCoins = 0;             // GetWinCoins: line pays + the scatter pay
    std::int64_t winSpins = 0;             // GetWinSpins
    std::int64_t payMultiplier = 1;        // GetPayMultiplier
    std::int64_t freeSpinsMultiplier = 1;  // GetFreeSpinsMultiplier
    int WinLinesCount() const { return static_cast<int>(lineWins.size()); }  // GetWinLinesCount

    bool HasLineWin() const { return !lineWins.empty(); }
    bool HasScatterWin() const { return scatter.Won(); }
    // HasAnyWinn: a line win, a scatter win or a jackpot.
    bool HasAnyWinn() const { return HasLineWin() || HasScatterWin() || jackPotType != JackPotType::None; }

private:
    friend class WinEvaluator;
    std::vector<int> scratch_;  // per-symbol counts of the jackpot search
};

}  // namespace Tarvo
