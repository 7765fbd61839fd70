// The exact full cycle of a 5-reel, 20-line machine with a wild, a scatter and a multiplier: the default
// method (goal: under 0.3 s at 30 stops) beside the literal walk (goal: at least 100 times slower), and
// the peak heap of the cycle at 30 and 60 stops per reel (it must not grow with the combinations).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchMachine.h"
#include "slot/maths/ExactCycle.h"

namespace {

// Live and peak heap bytes of this program, counted at every allocation.
std::atomic<long long> live{0}, peak{0};

void* Count(std::size_t n) {
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    const long long now = live += static_cast<long long>(n);
    for (long long seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return static_cast<char*>(p) + 16;
}

void Uncount(void* p) {
    if (!p) return;
    char* base = static_cast<char*>(p) - 16;
    live -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}

}  // namespace

void* operator new(std::size_t n) { return Count(n); }
void* operator new[](std::size_t n) { return Count(n); }
void operator delete(void* p) noexcept { Uncount(p); }
void operator delete[](void* p) noexcept { Uncount(p); }
void operator delete(void* p, std::size_t) noexcept { Uncount(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncount(p); }

namespace Tarvo {
namespace {

void BM_ExactFullCycle(benchmark::State& state) {
    const auto method = static_cast<CycleMethod>(state.range(0));
    const WinEvaluator eval(Bench::BenchMachine(false, static_cast<int>(state.range(1))));
    const ExactCycle cycle(eval);
    CycleFigures f;
    const long long before = live;
    peak = before;
    for (auto _ : state) f = cycle.Run(method, eval.LinesCount(), 1);
    state.counters["peak_heap_kB"] = static_cast<double>(peak - before) / 1024;
    state.counters["combinations"] = static_cast<double>(f.combinations);
    state.SetLabel(std::string(f.method) + ", live return " + std::to_string(f.RtpPercent()) + " %, hit " +
                   std::to_string(*f.HitFrequency()));
}
// 1 = decomposition is refused on this machine (a multiplier row), so the default is the pruned walk
BENCHMARK(BM_ExactFullCycle)
    ->Args({static_cast<int>(CycleMethod::Pruned), 30})
    ->Args({static_cast<int>(CycleMethod::Pruned), 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactFullCycle)
    ->Args({static_cast<int>(CycleMethod::Literal), 30})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
