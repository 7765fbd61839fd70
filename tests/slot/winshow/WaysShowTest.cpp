#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SceneShot.h"
#include "platform/system/Format.h"
#include "platform/system/Random.h"
#include "slot/controls/SlotControls.h"
#include "slot/maths/StopsWhere.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"
#include "slot/winshow/WinController.h"

namespace Tarvo {
namespace {

class WaysShow : public SeededSceneShot {
protected:
    WaysShow() : SeededSceneShot(3) {}
};

// A win of 54 ways on the all-ways machine is shown one winning symbol at a time, all its ways together,
// each step saying how many ways it is and what they pay; a line machine's step names its line.
TEST_F(WaysShow, AFiftyFourWayWinShowsOneStepPerWinningSymbol) {
    ASSERT_NO_FATAL_FAILURE(LoadScene("cosmic_ways", false));
    game.RunFrames(3);
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    auto* win = game.world().Find("Win controller")->GetComponent<WinController>();
    auto* controls = game.world().Find("Panel")->GetComponent<SlotControls>();
    ASSERT_TRUE(slot && win && controls && slot->Ready());

    const WinEvaluator eval(slot->PlayedMachine());
    SpinResult r;
    std::set<int> symbols;
    const std::vector<int> stops = StopsWhere(
        eval, random, controls->SelectedLinesCount(),
        [&](const SpinResult& s) {
            return s.WinLinesCount() == 54 && s.jackPotType == JackPotType::None && !s.HasScatterWin() &&
                   eval.PaidFreeSpins(s, 1) == 0;
        },
        r, 200000);
    ASSERT_EQ(r.WinLinesCount(), 54) << "no 54-way window found";

    slot->SetNextStops(stops);
    slot->SpinPress();
    for (int i = 0; i < 35 * 30 && slot->slotsRunned; ++i) game.RunFrames(1);
    ASSERT_FALSE(slot->slotsRunned);
    game.RunFrames(2);
    ASSERT_TRUE(win->IsShowing());
    const auto groups = win->WaysBySymbol();
    int ways = 0;
    for (const auto& g : groups) {
        symbols.insert(g.symbol);
        ways += static_cast<int>(g.lines.size());
    }
    EXPECT_EQ(ways, 54);
    EXPECT_EQ(symbols.size(), groups.size()) << "each symbol once";
    EXPECT_EQ(win->PassSteps(), static_cast<int>(groups.size()));
    const std::string first = std::to_string(groups[0].lines.size()) +
                              (groups[0].lines.size() == 1 ? " way  " : " ways  ") +
                              Format::Coins(groups[0].pay * controls->LineBet());
    EXPECT_EQ(win->StepText(), first);
    game.engine().SetBackend(backend.get());
    game.RunFor(1);
    Shoot("cosmic_ways-ways-step");
    game.engine().SetBackend(nullptr);
    // The pass is the symbols' steps and nothing else: it ends a step's time after the last.
    game.RunFor(3.0f * static_cast<float>(groups.size()) - 0.5f);
    EXPECT_EQ(win->Passes(), 2);
}

}  // namespace
}  // namespace Tarvo
