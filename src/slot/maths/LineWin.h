#pragma once

namespace Tarvo {

// A pay line's win in one search: the full-table row it kept and what that row pays.
struct LineWin {
    int line = 0;       // index into the machine's payLines (line number - 1)
    int row = 0;        // index into payTableFull
    int pay = 0;        // the row's coins, before multipliers and the line bet
    int freeSpins = 0;  // the row's free spins
    int payMult = 1;    // as written in the row
    int freeSpinsMult = 1;
    int symbols = 0;            // reels where the row asks for a real symbol (WinDataCalc's count)
    unsigned matchedReels = 0;  // bit r: reel r holds one of the win's symbols
};

}  // namespace Tarvo
