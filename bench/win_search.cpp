// One spin's win search on a 5 x 3 machine (goals: under 2 us with 20 lines, under 20 us with 243 ways),
// and the literal full cycle of the same machine on shorter strips.
#include <benchmark/benchmark.h>

#include <random>

#include "BenchMachine.h"
#include "platform/system/Log.h"
#include "slot/maths/PayoutStatistics.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {
namespace {

using Bench::BenchMachine;

void BM_SearchOneSpin(benchmark::State& state) {
    const WinEvaluator eval(BenchMachine(state.range(0) != 0, 30));
    std::mt19937 g(1);
    std::vector<std::vector<int>> windows(256, std::vector<int>(eval.CellsCount()));
    for (auto& w : windows) {
        int stops[5];
        for (int r = 0; r < 5; ++r) stops[r] = std::uniform_int_distribution<int>(0, 29)(g);
        eval.WindowAt(stops, w);
    }
    SpinResult result;
    std::size_t i = 0;
    for (auto _ : state) {
        eval.Search(windows[i++ & 255], eval.LinesCount(), result);
        benchmark::DoNotOptimize(result.winCoins);
    }
    state.SetLabel(std::to_string(eval.LinesCount()) + " lines, " + std::to_string(eval.FullRowsCount()) +
                   " full rows");
}
BENCHMARK(BM_SearchOneSpin)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_LiteralFullCycle(benchmark::State& state) {
    const WinEvaluator eval(BenchMachine(false, static_cast<int>(state.range(0))));
    Log::SetStderr(false);
    for (auto _ : state) benchmark::DoNotOptimize(PayoutStatistics::CalcWin(eval).wins);
    Log::SetStderr(true);
}
BENCHMARK(BM_LiteralFullCycle)->Arg(12)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
