#pragma once
#include <cstdint>
#include <vector>

namespace Tarvo {

// One finished round of a machine, as its history window lists it.
struct SpinRound {
    std::int64_t time = 0;   // when it was paid: seconds since 1970-01-01 00:00:00 UTC
    std::vector<int> stops;  // per reel, reel 0 first: the strip position in the bottom row
    std::int64_t bet = 0;    // coins the spin cost: 0 for a free spin
    int lineBet = 0;
    int lines = 0;  // lines played
    bool freeSpin = false;
    std::int64_t win = 0;      // coins it paid: lines, scatters and the jackpot together
    std::int64_t jackpot = 0;  // the jackpot's part of `win`
    int freeSpinsWon = 0;
};

}  // namespace Tarvo
