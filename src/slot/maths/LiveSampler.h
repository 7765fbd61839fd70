#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "slot/maths/WinEvaluator.h"

namespace Tarvo {

// What a sampling run played and won.
struct SampleRun {
    std::uint64_t spins = 0;      // every spin, free ones included
    std::uint64_t paidSpins = 0;  // spins the player paid for: each starts a series with its free spins
    double won = 0;               // coins paid (jackpots apart)
    double bet = 0;               // coins bet
    double seriesSquares = 0;     // sum over series of (coins won in the series)^2
    std::vector<std::pair<std::uint64_t, double>> trace;  // (spins so far, return so far in percent)

    double ReturnPercent() const { return bet > 0 ? won / bet * 100 : 0; }
    // The 95 % interval of the return, from the spread of the series' wins (a paid spin and the free
    // spins it brings are one independent draw).
    std::pair<double, double> Ci95() const;
};

// Plays spins by the live rules: stops drawn per reel, the live search, the spin cycle's payment, free
// spins followed at the same lines and bet (a free spin is not paid for).
class LiveSampler {
public:
    LiveSampler(const WinEvaluator& eval, int lines, int lineBet);

    // `progress(done)` is called now and then; `tracePoints` samples of the running return are kept,
    // spaced evenly on a log scale of the spin count.
    SampleRun Run(std::uint64_t spins, std::uint64_t seed,
                  const std::function<void(std::uint64_t)>& progress = {}, int tracePoints = 0) const;

private:
    const WinEvaluator& eval_;
    int lines_, lineBet_;
};

}  // namespace Tarvo
