/*
 * Times one headless frame of a scene whose components and routines do almost nothing, so the
 * figure is mostly the engine's own cost of visiting and resuming them. The scene is built once
 * from the two benchmark arguments, and two frames run untimed before the measured ones.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

class Idle : public Component {
public:
    void Update() override {}
};

class Ticker : public Component {
public:
    int ticks = 0;
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await WaitFrame();
        }
    }
    Routine Sleeper() {
        for (;;) co_await WaitSeconds(0.5f);
    }
};

// One frame of a scene of 10 000 idle components and 1 000 running routines.
void BM_FrameWithIdleComponentsAndRoutines(benchmark::State& state) {
    HeadlessGame game(1.0f / 60.0f);
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    // Ten components go on each object, so 10 000 makes 1 000 objects; a count that is not a
    // multiple of ten loses its remainder.
    for (int i = 0; i < components / 10; ++i) {
        auto& go = game.CreateObject("idle");
        for (int k = 0; k < 10; ++k) go.AddComponent<Idle>();
    }
    for (int i = 0; i < routines; ++i) {
        auto& t = game.Spawn<Ticker>("ticker");
        // Odd routines wait one frame at a time, even ones half a second, about 30 frames here.
        t.StartRoutine(i % 2 ? t.Loop() : t.Sleeper());
    }
    game.RunFrames(2);
    for (auto _ : state) game.RunFrames(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithIdleComponentsAndRoutines)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
