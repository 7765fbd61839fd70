#pragma once
#include <cstdint>
#include <vector>

namespace Tarvo {

// A spin as the reels are about to turn: what the spin cycle hands the ledger.
struct PendingSpin {
    std::vector<int> stops;   // per reel, reel 0 first: where it stops (a held reel's own position)
    std::vector<bool> holds;  // per reel: held (empty when the machine holds nothing)
    int lineBet = 1;
    int lines = 1;         // lines played
    std::int64_t bet = 0;  // coins taken for it: 0 for a free spin
    bool freeSpin = false;
    int freeSpinsLeft = 0;  // free spins still to play once this one was taken
};

}  // namespace Tarvo
