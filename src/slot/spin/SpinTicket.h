#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo {

// What one spin stakes, as it stands when the reels are about to turn: the stops are final (held reels
// included) and the bet has been taken. A record to keep, so a spin cut short can be settled later.
struct SpinTicket {
    std::string machine;      // the scene the machine plays in (the jackpot keys' prefix)
    std::uint32_t spin = 0;   // spins started since the scene started, this one included
    std::vector<int> stops;   // per reel, the strip index its bottom row shows
    std::vector<bool> holds;  // per reel, kept still
    int lineBet = 0;
    int lines = 0;
    int holdMultiplier = 1;
    std::int64_t bet = 0;  // coins taken for this spin; 0 for a free spin
    bool freeSpin = false;
    int freeSpinsLeft = 0;  // after this spin took its own
    bool autoSpin = false;
};

}  // namespace Tarvo
