// How long a player waits for the first picture: the program's start to the lobby's first frame, the
// start straight into a machine, and the switch from the lobby to a machine once its loading bar lets go
// (the machine's scene built and its first frame drawn). The first two run the real program headless for
// one frame, every picture rasterised cold.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Log.h"
#include "platform/system/ProcessLauncher.h"

using namespace Tarvo;

namespace {

const char* const kMachines[] = {"lucky_sevens", "gem_cavern", "cosmic_ways"};

// The game is built beside its benchmarks.
std::string GameBinary() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "tarvo").string();
}

void RunOneFrame(benchmark::State& state, std::vector<std::string> argv) {
    SystemProcessLauncher launcher;
    for (auto _ : state) {
        ProcessResult r = launcher.Run({argv, 30});
        if (!r.Succeeded()) {
            state.SkipWithError(("the game did not run: " + r.error + r.err).c_str());
            return;
        }
    }
}

}  // namespace

static void BM_ProgramStartToLobbyFirstFrame(benchmark::State& state) {
    RunOneFrame(state, {GameBinary(), "--headless", "--frames", "1"});
}
BENCHMARK(BM_ProgramStartToLobbyFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

static void BM_ProgramStartToMachineFirstFrame(benchmark::State& state) {
    const char* machine = kMachines[state.range(0)];
    state.SetLabel(machine);
    RunOneFrame(state, {GameBinary(), "--headless", "--scene", machine, "--frames", "1"});
}
BENCHMARK(BM_ProgramStartToMachineFirstFrame)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

static void BM_LobbyToMachineFirstFrame(benchmark::State& state) {
    const char* machine = kMachines[state.range(0)];
    state.SetLabel(machine);
    Log::SetStderr(false);
    HeadlessGame game(1.0f / 35);
    auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
    if (!backend) {
        state.SkipWithError("no offscreen screen");
        return;
    }
    game.engine().SetBackend(backend.get());
    for (auto _ : state) {
        state.PauseTiming();
        if (!SceneManager::LoadSceneNow("lobby").empty()) {
            state.SkipWithError("no lobby");
            break;
        }
        game.engine().Step();
        state.ResumeTiming();
        if (!SceneManager::LoadSceneNow(machine).empty()) {
            state.SkipWithError("no machine scene");
            break;
        }
        game.engine().Step();
    }
    game.engine().SetBackend(nullptr);
}
BENCHMARK(BM_LobbyToMachineFirstFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
