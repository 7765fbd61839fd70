#include <benchmark/benchmark.h>

#include <numeric>

#include "slot/RNG.h"

namespace Tarvo {
namespace {

// The per-frame redraw of five 32-stop reels, with either generator.
void BM_RedrawFiveReels(benchmark::State& state) {
    std::vector<std::vector<int>> strips(5, std::vector<int>(32));
    for (auto& s : strips) std::iota(s.begin(), s.end(), 0);
    std::vector<ReelData> data;
    for (auto& s : strips) data.emplace_back(&s);
    RNG rng(static_cast<RNGType>(state.range(0)), data);
    for (auto _ : state) {
        rng.Update();
        benchmark::DoNotOptimize(rng.GetRandSymbols().data());
    }
    state.SetLabel(state.range(0) == 0 ? "Kestra (engine generator)" : "MersenneTwister (RandomMT)");
}
BENCHMARK(BM_RedrawFiveReels)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
