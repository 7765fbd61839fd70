// A whole headless frame of the spin check scene (gem_cavern: five reels, twenty lines), drawing left
// out: while all five reels turn, and while a win on as many lines as a search finds is shown (15 of the
// 20). Goal: under 200 us of logic.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "slot/controls/SlotControls.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/spin/SlotController.h"
#include "slot/spin/SpinCheck.h"
#include "slot/winshow/WinController.h"

namespace Tarvo {
namespace {

struct SpinScene {
    EngineRandom random{7};
    HeadlessGame game{1.0f / 35};
    SlotController* slot = nullptr;

    SpinScene() {
        SetRandom(&random);
        SceneManager::LoadSceneNow("spin");
        game.world().Find("Check")->GetComponent<SpinCheck>()->pressAt = -1;
        Destroy(
            game.world().Find("Canvas"));  // its level display would stop the spins with a level-up window
        game.RunFrames(3);
        slot = game.world().Find("Machine")->GetComponent<SlotController>();
        auto* controls = game.world().Find("Panel")->GetComponent<SlotControls>();
        controls->SetSelectedLinesCount(20, false);
        controls->autoPlayFreeSpins = false;
    }
    ~SpinScene() { SetRandom(nullptr); }
    bool Turning() const {
        for (auto& r : slot->slotGroupsBeh)
            if (!r->IsSpinning()) return false;
        return true;
    }
};

void BM_FrameWithFiveReelsTurning(benchmark::State& state) {
    SpinScene s;
    for (auto _ : state) {
        if (!s.Turning()) {
            state.PauseTiming();
            while (s.slot->slotsRunned) s.game.RunFrames(1);
            s.slot->SpinPress();
            s.game.RunFrames(1);
            state.ResumeTiming();
        }
        s.game.RunFrames(1);
    }
}
BENCHMARK(BM_FrameWithFiveReelsTurning)->Unit(benchmark::kMicrosecond);

// The stops whose window wins on the most of the twenty lines (of 200 000 drawn).
std::vector<int> BestStops(const SlotController& slot, IRandom& random) {
    const WinEvaluator eval(slot.PlayedMachine());
    std::vector<int> window(eval.CellsCount()), stops(eval.ReelsCount()), best;
    SpinResult r;
    int most = -1;
    for (int i = 0; i < 200000 && most < 20; ++i) {
        for (int reel = 0; reel < eval.ReelsCount(); ++reel)
            stops[reel] = random.Range(0, static_cast<int>(eval.machine().reels[reel].symbOrder.size()));
        eval.WindowAt(stops, window);
        eval.Search(window, 20, r);
        if (r.WinLinesCount() > most) most = r.WinLinesCount(), best = stops;
    }
    return best;
}

void BM_FrameOfAWinShowOnManyLines(benchmark::State& state) {
    SpinScene s;
    s.slot->SetNextStops(BestStops(*s.slot, s.random));
    s.slot->SpinPress();
    while (s.slot->slotsRunned) s.game.RunFrames(1);
    s.game.RunFrames(2);
    state.counters["winning_lines"] = s.slot->Payout().winLines;
    for (auto _ : state) s.game.RunFrames(1);
}
BENCHMARK(BM_FrameOfAWinShowOnManyLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
