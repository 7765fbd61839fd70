#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/ui/Canvas.h"
#include "screens/GuiController.h"
#include "tween/SimpleTween.h"

namespace Tarvo {
namespace {

// One tween pass while N message windows (the game's own template, about twenty faded objects each) are
// half-way through a fade: the cost a window adds to every frame while it opens or closes.
void BM_WindowsFading(benchmark::State& state) {
    HeadlessGame game(1.0f / 35.0f);
    auto& gui = game.Spawn<GuiController>("Windows", [](GuiController& g) {
        g.gameObject().AddComponent<Canvas>();
        g.MessageWindowPrefab = Template::Load("MessageWindow");
    });
    game.RunFrames(1);
    Json options = {{"instantiatePosition", 10}, {"inFadeAnim", {{"time", 1e6}}}};
    Json data = gui.MessageWindowPrefab.data();
    data["components"][2]["fields"]["winOptions"] = options;
    Template slow = Template::FromJson("SlowMessage", data);
    for (int i = 0; i < state.range(0); ++i)
        gui.CreateMessage(
            slow, "Caption", "A message", [] {}, [] {}, [] {});
    game.RunFrames(2);
    SimpleTween& manager = *SimpleTween::Instance.get();
    for (auto _ : state) manager.Update();
    state.counters["windows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WindowsFading)->Arg(1)->Arg(3)->Arg(10);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
