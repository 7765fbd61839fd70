/*
 * Times a frame of the win show with the wins written by hand, so no reel turns and no search
 * runs. Fifteen tiles share one icon with a pulse effect, twenty lines are created, and each line
 * is given win data naming five of the tiles. WinController then starts the show, and two more
 * frames pass before timing begins.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/HeadlessGame.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/controls/SpinMachine.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/WinController.h"
#include "slot/winshow/WinSpriteScaleBehavior.h"

namespace Tarvo {
namespace {

// Stands in for the machine that the lines and win controllers point to: it has no reels or probes
// and ignores a spin press.
class BenchMachine : public SpinMachine {
public:
    void SpinPress() override {}
    int ReelsCount() const override { return 0; }
    std::vector<RayCaster*> ReelProbes(int) const override { return {}; }
};

// One frame of the win show on a 20-line machine whose every line won on all five reels: the show's own
// cost (tweens, sequences, the symbols' pulse effects), drawing left out.
void BM_FrameOfWinShow(benchmark::State& state) {
    HeadlessGame game(1.0f / 35.0f);
    SlotIcon icon;
    icon.iconSprite = std::make_shared<Sprite>();
    auto& pulse = game.Spawn<WinSpriteScaleBehavior>("Pulse");
    pulse.winTag = "spritescale";
    icon.privateWinBehaviors = {&pulse};
    auto& machine = game.Spawn<BenchMachine>("Machine");
    auto& lines = game.Spawn<LinesController>("Lines");
    lines.slot = &machine;
    std::vector<Ref<SlotSymbol>> tiles;
    for (int i = 0; i < 15; ++i) {
        GameObject& go = game.CreateObject("Tile");
        go.AddComponent<SpriteRenderer>();
        auto& s = go.AddComponent<SlotSymbol>();
        s.SetIcon(&icon, 0);
        tiles.push_back(&s);
    }
    for (int l = 1; l <= 20; ++l) lines.CreateLine({}, l);
    auto& win = game.Spawn<WinController>("Win");
    win.linesController = &lines;
    win.slot = &machine;
    game.RunFrames(2);
    for (std::size_t l = 0; l < lines.Lines().size(); ++l) {
        std::vector<Ref<SlotSymbol>> symbols;
        // Steps of 3 over 15 tiles give each line five different ones: line index 0 takes 0, 3, 6,
        // 9, 12 and index 14 takes 14, 2, 5, 8, 11. With twenty lines each tile belongs to six or
        // seven wins, so the effects overlap on shared symbols.
        for (int r = 0; r < 5; ++r) symbols.push_back(tiles[(r * 3 + l) % tiles.size()]);
        lines.Lines()[l]->win = std::make_shared<WinData>(std::move(symbols), 0, 10, 1, 1, SceneEvent{});
    }
    // The win data has to be on the lines before this call, as it is what the show is meant to
    // play.
    win.WinSymbolShow(true, nullptr, nullptr, nullptr, nullptr);
    game.RunFrames(2);
    for (auto _ : state) game.RunFrames(1);
}
BENCHMARK(BM_FrameOfWinShow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
