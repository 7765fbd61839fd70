#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slot/maths/PayoutStatistics.h"
#include "slot/maths/WalkWork.h"
#include "slot/maths/Wide.h"

namespace Tarvo {

// The exact sums of one full reel cycle (every stop combination once), and the par-sheet figures that
// follow from them. Every method fills the same integers, so their figures agree to the last digit.
struct CycleFigures {
    std::string method;  // "literal", "decomposition" or "pruned"
    double seconds = 0;  // wall time of the exact part

    int lines = 0;          // lines played by the live figures (a prefix of the machine's lines)
    int lineBet = 1;        // the line bet they assume
    Wide combinations = 0;  // 5 reels of 10 000 stops pass 64 bits

    CycleSums spec;  // the Part's CalcWin() over every line of the machine

    // Live rules at `lines` x `lineBet`: what the spin cycle pays, over every combination.
    Wide paid = 0;         // coins: (line pays + scatter pay) x multipliers (x line bet)
    Wide paidSquares = 0;  // sum of paid^2, for the spread
    Wide freeSpins = 0;    // free spins earned (x their multiplier, x line bet when the machine says so)

    // Figures that need every line of a window at once: left out (joint = false) when a decomposition ran
    // without its walk, or the walk passed its time budget.
    bool joint = true;
    std::uint64_t hits = 0;                 // a line win, a scatter win or a free spin
    std::int64_t topAward = 0;              // the largest paid win of one spin (jackpots apart)
    std::uint64_t topAwardCount = 0;        // combinations that pay it
    std::vector<std::string> events;        // bonus events of the pay rows and scatter rows, first-met order
    std::vector<std::uint64_t> eventSpins;  // per event: combinations that raise it at least once
    std::vector<std::uint64_t>
        winLinesSpins;  // hits by the number of played lines that won (0: scatter only)

    std::array<std::uint64_t, 3> jackPots{};  // combinations winning Mini, Maxi, Mega

    WalkWork walk;  // what the pruned walk did, when one ran

    double TotalBet() const { return static_cast<double>(lines) * lineBet; }
    // These figures (worked out at line bet 1) at another line bet: coins (and free spins, level progress)
    // grow with it as the machine says; exact while no win saturates.
    CycleFigures AtLineBet(int bet, bool coinsByBet, bool spinsByBet) const;
    // The figure CalcWin() logs, over the combinations (spec.calcs stops at the 64-bit top).
    double SpecPayoutPercent() const;
    // A cycle sum stuck at the top of its range: the figures from it are no figures.
    // (The squares' sum alone saturating takes only the spread: SdPerSpin() is none then.)
    bool Saturated() const { return paid == WideTop || freeSpins == WideTop; }
    double RtpPercent() const;
    double FreeSpinsPerSpin() const;
    // The return with every free spin played out at the same bet; none when a spin earns >= 1 on average.
    std::optional<double> RtpWithFreeSpinsPercent() const;
    std::optional<double> HitFrequency() const;  // a fraction
    std::optional<double> SdPerSpin() const;     // of one spin's paid win, in total bets
    // 1 in N: combinations / count; none for a count of 0.
    std::optional<double> OddsOf(std::uint64_t count) const;
};

}  // namespace Tarvo
