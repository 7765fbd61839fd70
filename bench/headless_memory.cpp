// What a long headless session holds: the resident memory after 100 and after 1 000 spins on each machine
// (the goal: under 150 MB, and nothing more at 1 000 than at 100), with the spins played per second. And the
// same with every frame drawn (offscreen), where the texts' images are made: nothing more after 400 spins
// than after 100, and the text cache at most 2 MB (scripts/soak-memory does this in a real window).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/TextRasterizer.h"
#include "platform/system/Random.h"
#include "slot/ledger/HeadlessPlayer.h"

using namespace Tarvo;

namespace {

// Both benchmarks below index this list with `state.range(0)` from `DenseRange(0, 2)`, so a change
// in its length needs both ranges changed too.
const char* const kMachines[] = {"lucky_sevens", "gem_cavern", "cosmic_ways"};

// statm counts in pages, and its second field is the resident set: 25600 pages of 4096 bytes give
// 100 MB. If the file can't be read, both numbers stay 0 and so does the result.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

// The player drives the whole run here. Memory is sampled from inside it by the `settled`
// callback, so both readings come from one continuous session.
static void BM_ResidentMemoryOverAThousandSpins(benchmark::State& state) {
    const char* machine = kMachines[state.range(0)];
    state.SetLabel(machine);
    for (auto _ : state) {
        MemoryPrefs store;
        SetPrefs(&store);
        double at100 = 0, at1000 = 0;
        HeadlessPlayer::Run run;
        run.scene = machine;
        run.spins = 1000;
        run.seed = 1;
        // The callback writes to locals by reference, which is sound because `Play` is called
        // while they are still in scope.
        run.settled = [&](const SpinRecord& r) {
            if (r.number == 100) at100 = ResidentMegabytes();
            if (r.number == 1000) at1000 = ResidentMegabytes();
        };
        const auto start = std::chrono::steady_clock::now();
        const HeadlessPlayer::Result result = HeadlessPlayer::Play(run);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The store is a local of this iteration, so it is unhooked before the error return as
        // well as before the normal end.
        SetPrefs(nullptr);
        if (result.code != 0) {
            state.SkipWithError(("the player stopped: " + result.line).c_str());
            return;
        }
        state.counters["rss_mb_100"] = at100;
        state.counters["rss_mb_1000"] = at1000;
        state.counters["growth_mb"] = at1000 - at100;
        state.counters["spins_per_s"] = 1000 / seconds;
    }
}
BENCHMARK(BM_ResidentMemoryOverAThousandSpins)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
// Here the benchmark steps the engine itself, with the player as a component in the loaded scene,
// so that a backend can be attached to draw each step.
static void BM_ResidentMemoryOverDrawnSpins(benchmark::State& state) {
    const char* machine = kMachines[state.range(0)];
    state.SetLabel(machine);
    for (auto _ : state) {
        MemoryPrefs store;
        SetPrefs(&store);
        EngineRandom random(1);
        SetRandom(&random);
        double at100 = 0, at400 = 0;
        {
            Engine engine(EngineOptions{1.0f / 35.0f, false});
            auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
            if (!backend || !SceneManager::LoadSceneNow(machine).empty()) {
                state.SkipWithError("the machine's scene did not load");
                break;
            }
            engine.SetBackend(backend.get());
            Time::SetTimeScale(2);  // half the frames of a player's spin, every one drawn
            auto& player = GameObject::Create("HeadlessPlayer").AddComponent<HeadlessPlayer>();
            player.spins = 400;
            const auto start = std::chrono::steady_clock::now();
            // The bound of 800000 frames, an average of 2000 a spin, ends a run whose player never
            // finishes. The check after the loop then reports it as an error.
            for (int f = 0; f < 400 * 2000 && !player.Done(); ++f) {
                engine.Step();
                // Zero means not sampled yet. The count is polled once per frame, so the reading
                // is taken at the first frame that finds 100 or more spins played.
                if (at100 == 0 && player.SpinsPlayed() >= 100) at100 = ResidentMegabytes();
            }
            // Read while the scene and the backend are still alive, so that it compares with the
            // reading at 100.
            at400 = ResidentMegabytes();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters["spins_per_s"] = player.SpinsPlayed() / seconds;
            if (player.SpinsPlayed() < 400) state.SkipWithError("the player stopped before 400 spins");
            // `backend` was declared after `engine` and is destroyed first, so the engine must let
            // go of the pointer here.
            engine.SetBackend(nullptr);
        }
        SetRandom(nullptr);
        SetPrefs(nullptr);
        state.counters["rss_mb_100"] = at100;
        state.counters["rss_mb_400"] = at400;
        state.counters["growth_mb"] = at400 - at100;
        state.counters["text_cache_mb"] =
            static_cast<double>(TextRasterizer::CachedBytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_ResidentMemoryOverDrawnSpins)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
