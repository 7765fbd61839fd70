/*
 * Times a frame of the reel logic with five drums turning and no drawing. Each reel gets its
 * symbol order and three row probes while it is spawned, then its cylinder of tiles, and is set
 * spinning once all five exist. The measured loop only advances the game, so the spin must still
 * be going when it starts.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessGame.h"
#include "slot/reels/DrumGeometry.h"
#include "slot/reels/SlotGroupBehavior.h"

namespace Tarvo {
namespace {

// One frame of logic (tweens, drum turns, tape writing, blur measuring) while five reels of 30 tiles turn.
void BM_FiveSpinningReels(benchmark::State& state) {
    HeadlessGame game(1.0f / 35);
    std::vector<SlotIcon> icons(9);
    auto tile = Template::FromJson("BenchTile", Json::parse(R"({"name": "Tile", "components": [
        {"type": "SlotSymbol"}, {"type": "SpriteRenderer"},
        {"type": "BoxCollider2D", "fields": {"size": [3.13, 3.13]}}],
        "children": [{"name": "Back", "components": [{"type": "SpriteRenderer"}]}]})"));
    std::vector<SlotGroupBehavior*> reels;
    for (int r = 0; r < 5; ++r) {
        auto& reel = game.Spawn<SlotGroupBehavior>("Reel " + std::to_string(r), [&](SlotGroupBehavior& g) {
            // The step of 7 modulo 9 spreads the nine icons along the strip, and r shifts each
            // reel: reel 0 starts 0, 7, 5, 3 and reel 1 starts 1, 8, 6, 4.
            for (int i = 0; i < 32; ++i) g.symbOrder.push_back((i * 7 + r) % 9);
            float radius = DrumGeometry::Radius(g.tileSizeY + g.gapY, 30);
            // Places the probes from the top row down. Thirty tiles round the drum are 12 degrees
            // apart, so the outer probes sit at plus and minus radius * sin(12°), about 0.21 of
            // the radius. The 30 here, the 12 and the 30 given to CreateSlotCylinder must change
            // together.
            for (int k = 1; k >= -1; --k) {
                auto& probe = game.CreateObject("Row", &g.transform()).AddComponent<RayCaster>();
                probe.transform().SetLocalPosition({0, radius * std::sin(k * 12 * kDeg2Rad), 0});
                g.rayCasters.emplace_back(&probe);
            }
        });
        reel.transform().SetPosition({r * 3.6f, 0, 0});
        reel.CreateSlotCylinder(icons, 30, tile);
        reels.push_back(&reel);
    }
    auto spin = [&](SlotGroupBehavior* reel) {
        // turns whole strips until told where to stop: the reels never come to rest while measured
        reel->NextRotateCylinderEase(EaseAnim::EaseInOutSine, EaseAnim::EaseOutSine, EaseAnim::EaseOutBack,
                                     0.8f, 0.1f, 0.1f, 0.2f, 5, 5, -1, nullptr);
    };
    for (auto* r : reels) spin(r);
    game.RunFrames(10);
    for (auto _ : state) game.RunFrames(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FiveSpinningReels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
