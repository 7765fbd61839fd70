/*
 * Estimates a machine's return by playing random spins, and works out how wide the error of that
 * estimate is. Run plays the spins through the evaluator and fills a SampleRun, and Ci95 derives
 * the interval from the sums left there. Run keeps its state in locals, so each call starts afresh
 * from its seed.
 */
#include "slot/maths/LiveSampler.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Random.h"
#include "slot/maths/Wide.h"

namespace Tarvo {

// Takes each series as one draw and gets the variance from seriesSquares and the mean win. With
// fewer than two paid spins n - 1 would not be positive, so both ends are the plain return.
std::pair<double, double> SampleRun::Ci95() const {
    const double r = ReturnPercent();
    if (paidSpins < 2 || bet <= 0) return {r, r};
    const double n = static_cast<double>(paidSpins);
    const double betPerSeries = bet / n;
    const double mean = won / n;
    // Rounding can push the difference just below 0, and sqrt would then give NaN.
    const double var = std::max(0.0, (seriesSquares - n * mean * mean) / (n - 1));
    const double half = 1.959963984540054 * std::sqrt(var / n) / betPerSeries * 100;
    return {r - half, r + half};
}

LiveSampler::LiveSampler(const WinEvaluator& eval, int lines, int lineBet)
    : eval_(eval), lines_(std::clamp(lines, 0, eval.LinesCount())), lineBet_(std::max(1, lineBet)) {}

SampleRun LiveSampler::Run(std::uint64_t spins, std::uint64_t seed,
                           const std::function<void(std::uint64_t)>& progress, int tracePoints) const {
    SampleRun run;
    const Machine& m = eval_.machine();
    EngineRandom random(seed);
    std::vector<int> stops(m.ReelsCount()), window(eval_.CellsCount());
    SpinResult result;
    const double totalBet = static_cast<double>(lines_) * lineBet_;
    std::int64_t freeSpinsLeft = 0;
    double series = 0;  // coins won by the running series
    const std::uint64_t step = std::max<std::uint64_t>(1, spins / 200);
    double nextTrace = 1;
    // With 10000 spins and 5 points the factor is 10000^(1/4) = 10, so points fall at 1, 10, 100,
    // 1000 and 10000 spins.
    const double traceFactor =
        tracePoints > 1
            ? std::pow(static_cast<double>(std::max<std::uint64_t>(spins, 2)), 1.0 / (tracePoints - 1))
            : 0;
    if (progress) progress(0);
    for (std::uint64_t i = 0; i < spins; ++i) {
        if (freeSpinsLeft > 0) {
            --freeSpinsLeft;
        } else {
            // A paid spin closes the series before it (the first adds 0); the last one is closed
            // after the loop.
            run.seriesSquares += series * series;
            series = 0;
            run.bet += totalBet;
            ++run.paidSpins;
        }
        for (int r = 0; r < m.ReelsCount(); ++r)
            stops[r] = random.Range(0, static_cast<int>(m.reels[r].symbOrder.size()));
        eval_.WindowAt(stops, window);
        eval_.Search(window, lines_, result);
        const double coins = static_cast<double>(eval_.PaidCoins(result, lineBet_));
        run.won += coins;
        series += coins;
        freeSpinsLeft = SatAdd(freeSpinsLeft, eval_.PaidFreeSpins(result, lineBet_));
        ++run.spins;
        if (tracePoints > 0 && (static_cast<double>(run.spins) >= nextTrace || run.spins == spins)) {
            run.trace.push_back({run.spins, run.ReturnPercent()});
            while (nextTrace <= static_cast<double>(run.spins))
                nextTrace = std::max(nextTrace + 1, nextTrace * traceFactor);
        }
        if (progress && (i + 1) % step == 0) progress(i + 1);
    }
    run.seriesSquares += series * series;
    if (progress) progress(spins);
    return run;
}

}  // namespace Tarvo
