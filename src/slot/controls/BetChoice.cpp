/*
 * Lowers a bet until the given coins cover it, and prices a machine's cheapest bet. Fitting tries
 * the line bet before the lines, and multiplies in 64 bits.
 */
#include "slot/controls/BetChoice.h"

#include <algorithm>

namespace Tarvo {

std::optional<BetChoice> BetChoice::Fitting(std::int64_t coins, int lineBet, int lines, int fewestLines,
                                            int holdMultiplier) {
    if (lines <= 0 || lineBet <= 0) return std::nullopt;
    const std::int64_t hold = std::max(1, holdMultiplier);
    if (coins >= static_cast<std::int64_t>(lines) * lineBet * hold) return std::nullopt;
    // With 25 coins against 10 lines at 5, nothing held, perLine is 2 and the total 20. With 7
    // coins it is 0, leaving 7 lines at 1 if fewestLines allows.
    const std::int64_t perLine = coins / (static_cast<std::int64_t>(lines) * hold);
    if (perLine >= 1) {
        const int bet = static_cast<int>(std::min<std::int64_t>(perLine, lineBet));
        return BetChoice{bet, lines, static_cast<std::int64_t>(bet) * lines * hold};
    }
    const std::int64_t fewest = std::clamp(fewestLines, 1, lines);
    const std::int64_t fit = coins / hold;
    if (fit < fewest) return std::nullopt;
    const int n = static_cast<int>(std::min<std::int64_t>(fit, lines));
    return BetChoice{1, n, n * hold};
}

std::int64_t BetChoice::Smallest(int lines, int fewestLines) {
    return lines <= 0 ? 0 : std::clamp(fewestLines, 1, lines);
}

}  // namespace Tarvo
