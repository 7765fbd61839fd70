#pragma once
#include <cstdint>
#include <optional>

namespace Tarvo {

// A bet the panel can be set to: the bet per line and the lines played, and what that costs a spin.
struct BetChoice {
    int lineBet = 1;
    int lines = 1;
    std::int64_t total = 0;

    // The highest bet below lines x lineBet x holdMultiplier that `coins` pay: a lower line bet on the same
    // lines first, then fewer lines at a line bet of 1, never below `fewestLines`. None when even that is
    // more than the coins (or the bet already fits).
    static std::optional<BetChoice> Fitting(std::int64_t coins, int lineBet, int lines, int fewestLines,
                                            int holdMultiplier);
    // What a machine's smallest bet costs: its fewest lines at a line bet of 1, nothing held.
    static std::int64_t Smallest(int lines, int fewestLines);
};

}  // namespace Tarvo
