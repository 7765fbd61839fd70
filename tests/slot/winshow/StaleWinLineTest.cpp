#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SceneShot.h"
#include "slot/controls/SlotControls.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/lines/SlotLineRenderer.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"
#include "slot/winshow/WinController.h"
#include "tween/SimpleTween.h"
#include "tween/SimpleTweenObject.h"

namespace Tarvo {
namespace {

class StaleWinLine : public SeededSceneShot {
protected:
    StaleWinLine() : SeededSceneShot(8) {}
    // Stops whose window wins on a played line and nothing else (no scatter, no jackpot).
    std::vector<int> StopsWinningALine(const WinEvaluator& eval, int lines) {
        std::vector<int> window(eval.CellsCount()), stops;
        SpinResult r;
        for (int tries = 0; tries < 200000; ++tries) {
            stops.clear();
            for (int reel = 0; reel < eval.ReelsCount(); ++reel)
                stops.push_back(
                    random.Range(0, static_cast<int>(eval.machine().reels[reel].symbOrder.size())));
            eval.WindowAt(stops, window);
            eval.Search(window, lines, r);
            if (r.HasLineWin() && !r.HasScatterWin() && r.jackPotType == JackPotType::None) return stops;
        }
        return {};
    }
    // The lines whose renderer runs its endless flash.
    int FlashingLines(LinesController& lines) {
        int n = 0;
        for (auto& line : lines.Lines()) {
            SlotLineRenderer* r = line ? line->Renderer() : nullptr;
            if (!r) continue;
            for (auto& t : SimpleTween::tweenObjects)
                if (t && !t->IsFree && t->IsCycled && t->target.get() == &r->gameObject()) {
                    ++n;
                    break;
                }
        }
        return n;
    }
};

// A new line count ends the last spin's show: no line goes on flashing for a win of the lines played
// before, once or later in the show's next passes.
TEST_F(StaleWinLine, NoLineFlashesAfterTheLineCountChanges) {
    ASSERT_NO_FATAL_FAILURE(LoadScene("gem_cavern", false));
    game.RunFrames(3);
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    auto* controls = game.world().FindObjectOfType<SlotControls>();
    auto* lines = game.world().FindObjectOfType<LinesController>();
    ASSERT_TRUE(slot && controls && lines && slot->Ready());
    const WinEvaluator eval(slot->PlayedMachine());
    const std::vector<int> stops = StopsWinningALine(eval, controls->SelectedLinesCount());
    ASSERT_FALSE(stops.empty());
    slot->SetNextStops(stops);
    slot->SpinPress();
    int frames = 0;
    for (; frames < 35 * 20 && (slot->slotsRunned || FlashingLines(*lines) == 0); ++frames) game.RunFrames(1);
    ASSERT_FALSE(slot->slotsRunned);
    ASSERT_GT(FlashingLines(*lines), 0) << "the show flashes the winning line";
    // The shipped machines play all their lines; one that lets the player play fewer.
    controls->minLines = 1;
    const int before = controls->SelectedLinesCount();
    if (before > 1)
        controls->LinesMinus_Click();
    else
        controls->LinesPlus_Click();
    ASSERT_NE(controls->SelectedLinesCount(), before);
    for (int i = 0; i < 35 * 15; ++i) {
        game.RunFrames(1);
        ASSERT_EQ(FlashingLines(*lines), 0) << "frame " << i;
    }
    EXPECT_FALSE(slot->winController->IsShowing());
    game.engine().SetBackend(backend.get());
    Shoot("gem_cavern-lines-changed");
    game.engine().SetBackend(nullptr);
}

}  // namespace
}  // namespace Tarvo
