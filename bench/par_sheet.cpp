// tarvo-stats as a designer runs it: the sheet of Gem Cavern with its hold table (goal: under 5 s), with
// --bets at every bet the panel allows (goal: under 2 s), and the sheet of a 5 x 100-stop, 20-line machine
// by the default method, whole (goal: under 10 s, hit frequency, spread and top award included).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/system/ProcessLauncher.h"

namespace Tarvo {
namespace {

std::string Here() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// Ten symbols on five reels of `stops`, three rows, 20 lines, pays for three to five of a kind.
std::string WideMachine(int stops) {
    std::mt19937 g(7);
    std::string reels;
    for (int r = 0; r < 5; ++r) {
        reels += std::string(r ? "," : "") + "{\"symbOrder\": [";
        for (int k = 0; k < stops; ++k)
            reels += std::string(k ? "," : "") + std::to_string(std::uniform_int_distribution<int>(0, 9)(g));
        reels += "]}";
    }
    std::string symbols, rows, lines;
    for (int s = 0; s < 10; ++s)
        symbols += std::string(s ? "," : "") + "{\"name\": \"s" + std::to_string(s) + "\"}";
    for (int s = 0; s < 10; ++s)
        for (int n = 3; n <= 5; ++n) {
            std::string line;
            for (int r = 0; r < 5; ++r)
                line += std::string(r ? "," : "") + (r < n ? std::to_string(s) : "\"any\"");
            rows += std::string(rows.empty() ? "" : ",") + "{\"line\": [" + line +
                    "], \"pay\": " + std::to_string((s + 1) * n * (n - 1)) + "}";
        }
    for (int i = 0; i < 20; ++i)
        lines += std::string(i ? "," : "") + "[" + std::to_string(i % 3) + "," + std::to_string((i / 3) % 3) +
                 "," + std::to_string((i / 9) % 3) + ",1," + std::to_string(i % 2) + "]";
    return "{\"slotIcons\": [" + symbols + "], \"reels\": [" + reels + "], \"payTable\": [" + rows +
           "], \"payLines\": [" + lines + "]}";
}

void RunStats(benchmark::State& state, const std::vector<std::string>& args, bool whole = false) {
    std::vector<std::string> argv = {Here() + "/tarvo-stats"};
    argv.insert(argv.end(), args.begin(), args.end());
    for (auto _ : state) {
        const ProcessResult r = SystemProcessLauncher().Run({argv, 600});
        if (!r.Succeeded()) state.SkipWithError(("tarvo-stats failed: " + r.err + r.error).c_str());
        if (whole && r.err.find("left out") != std::string::npos)
            state.SkipWithError(("the sheet is not whole: " + r.err).c_str());
    }
}

void BM_GemCavernSheetWithHolds(benchmark::State& state) {
    RunStats(state, {std::string(TARVO_SOURCE_DIR) + "/assets/machines/gem_cavern.json", "--json"});
}
BENCHMARK(BM_GemCavernSheetWithHolds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GemCavernEveryBet(benchmark::State& state) {
    RunStats(state, {std::string(TARVO_SOURCE_DIR) + "/assets/machines/gem_cavern.json", "--json", "--bets"});
}
BENCHMARK(BM_GemCavernEveryBet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredStopMachine(benchmark::State& state) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tarvo-bench-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << WideMachine(100);
    RunStats(state, {path.string(), "--json"}, true);
    std::filesystem::remove(path);
}
BENCHMARK(BM_HundredStopMachine)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same machine's whole sheet by the walk alone.
void BM_HundredStopMachineWalked(benchmark::State& state) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tarvo-bench-walk-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << WideMachine(100);
    RunStats(state, {path.string(), "--json", "--method", "pruned"});
    std::filesystem::remove(path);
}
BENCHMARK(BM_HundredStopMachineWalked)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
