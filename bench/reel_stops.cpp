/*
 * Times one generator update together with reading the symbols it drew, for the generator chosen
 * by the benchmark argument.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

#include "slot/RNG.h"

namespace Tarvo {
namespace {

// The per-frame redraw of five 32-stop reels, with either generator.
void BM_RedrawFiveReels(benchmark::State& state) {
    std::vector<std::shared_ptr<std::vector<int>>> strips;
    std::vector<ReelData> data;
    for (int r = 0; r < 5; ++r) {
        // The strip is filled through a reference to the vector that strips holds, and ReelData is
        // then built from that same shared pointer.
        auto& s = *strips.emplace_back(std::make_shared<std::vector<int>>(32));
        std::iota(s.begin(), s.end(), 0);
        data.emplace_back(strips.back());
    }
    RNG rng(static_cast<RNGType>(state.range(0)), data);
    for (auto _ : state) {
        rng.Update();
        benchmark::DoNotOptimize(rng.GetRandSymbols().data());
    }
    // The argument is cast straight to RNGType, so these labels depend on the order of that enum.
    state.SetLabel(state.range(0) == 0 ? "Kestra (engine generator)" : "MersenneTwister (RandomMT)");
}
BENCHMARK(BM_RedrawFiveReels)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
