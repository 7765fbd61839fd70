#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneShot.h"
#include "platform/system/Random.h"
#include "slot/controls/SlotControls.h"
#include "slot/maths/StopsWhere.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

class StopAuto : public SeededSceneShot {
protected:
    StopAuto() : SeededSceneShot(9) {}
    void SetUp() override {
        SeededSceneShot::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadScene("gem_cavern", false));
        game.RunFrames(5);
        slot = game.world().Find("Slot")->GetComponent<SlotController>();
        controls = game.world().Find("Panel")->GetComponent<SlotControls>();
        ASSERT_TRUE(slot && controls && controls->Ready());
    }
    void TearDown() override {
        SeededSceneShot::TearDown();
        PointerInput::Reset();
    }
    // A tap on the panel's SPIN button, through the pointer, the touch pad and the button's own wiring.
    void TapSpin() {
        const Vector3 at = game.world().Find("Panel/Spin")->transform().position();
        const Vector3 s = Camera::main()->WorldToScreenPoint(at);
        PointerInput::Press({s.x, s.y});
        game.RunFrames(2);
        PointerInput::Release({s.x, s.y});
        game.RunFrames(2);
    }
    // Stops that win coins below the big-win size and nothing else (an auto series then waits for the show).
    std::vector<int> WinningStops() {
        const WinEvaluator eval(slot->PlayedMachine());
        return StopsWhere(eval, random, controls->SelectedLinesCount(), [&](const SpinResult& r) {
            const std::int64_t paid = eval.PaidCoins(r, controls->LineBet());
            return paid > 0 && paid < 500 && r.jackPotType == JackPotType::None &&
                   eval.PaidFreeSpins(r, 1) == 0 && !r.HasScatterWin();
        });
    }

    SlotController* slot = nullptr;
    SlotControls* controls = nullptr;
};

// SPIN pressed to stop auto play ends the series and takes no bet, whether the reels are turning or the
// last win is being shown; a later tap spins as usual.
TEST_F(StopAuto, SpinPressedToStopAutoTakesNoBet) {
    const std::vector<int> win = WinningStops();
    ASSERT_FALSE(win.empty());
    for (bool turning : {true, false}) {
        SCOPED_TRACE(turning ? "reels turning" : "win show");
        slot->SetNextStops(win);
        controls->AutoSpin_Click();
        ASSERT_TRUE(controls->Auto());
        if (turning)
            game.RunFor(0.5f);
        else
            for (int i = 0; i < 35 * 10 && (slot->slotsRunned || i < 5); ++i) game.RunFrames(1);
        ASSERT_EQ(slot->slotsRunned, turning);
        ASSERT_TRUE(controls->Auto());
        int staked = 0;
        auto sub = slot->SpinStakeEvent.Subscribe([&] { ++staked; });
        TapSpin();
        EXPECT_FALSE(controls->Auto());
        game.RunFor(8);
        EXPECT_EQ(staked, 0) << "no bet after the press";
        EXPECT_FALSE(slot->slotsRunned);
    }
    int staked = 0;
    auto sub = slot->SpinStakeEvent.Subscribe([&] { ++staked; });
    TapSpin();
    EXPECT_EQ(staked, 1);
}

}  // namespace
}  // namespace Tarvo
