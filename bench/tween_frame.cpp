#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessGame.h"
#include "tween/SimpleTween.h"

namespace Tarvo {
namespace {

// One manager pass over 10 000 live tweens: floats, vectors and moves on their own objects, with
// easings from the whole table and an update callback each. Cycled, so none ever finishes.
void BM_TweenManagerFrame(benchmark::State& state) {
    HeadlessGame game(1.0f / 60.0f);
    const int count = static_cast<int>(state.range(0));
    float sink = 0;
    std::vector<GameObject*> targets;
    for (int i = 0; i < count / 10; ++i) targets.push_back(&game.CreateObject("target"));
    for (int i = 0; i < count; ++i) {
        const auto ease = static_cast<EaseAnim>(i % 31);
        GameObject* target = targets[i % targets.size()];
        switch (i % 3) {
            case 0:
                SimpleTween::Value(target, 0.0f, 1.0f, 1.0f + (i % 7))
                    .SetEase(ease)
                    .SetCycled()
                    .SetOnUpdate([&sink](float v) { sink += v; });
                break;
            case 1:
                SimpleTween::Value(target, Vector3{}, Vector3{1, 2, 3}, 2.0f)
                    .SetEase(ease)
                    .SetCycled()
                    .SetOnUpdate([&sink](Vector3 v) { sink += v.x; });
                break;
            default:
                SimpleTween::Move(target, Vector3{}, Vector3{3, 2, 1}, 3.0f).SetEase(ease).SetCycled();
        }
    }
    game.RunFrames(2);
    SimpleTween& manager = *SimpleTween::Instance.get();
    for (auto _ : state) {
        manager.Update();
        benchmark::DoNotOptimize(sink);
    }
    state.counters["tweens"] = static_cast<double>(SimpleTween::tweenObjects.size());
}
BENCHMARK(BM_TweenManagerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
