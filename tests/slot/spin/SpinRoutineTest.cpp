#include <gtest/gtest.h>

#include "slot/spin/SpinFixture.h"
#include "slot/winshow/WinController.h"

namespace Tarvo {
namespace {

using test::SpinWorld;

// The spin routine's lifetime: a press while the wins are shown, and the machine going away mid-spin.
TEST(SpinRoutine, APressDuringTheWinShowEndsTheShowAndSpinsAgain) {
    SpinWorld w;
    ASSERT_TRUE(w.Open(2, 4));
    const int coins = w.player->Coins();
    w.Press(SpinWorld::TwoLines);
    for (int i = 0; i < 35 * 20 && w.slot->slotsRunned; ++i) w.game.RunFrames(1);
    ASSERT_TRUE(w.slot->winController->IsShowing());
    w.game.RunFor(1);
    w.Press(SpinWorld::Loss);
    EXPECT_TRUE(w.slot->slotsRunned);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.slot->spinCount, 2u);
    EXPECT_FALSE(w.slot->winController->IsShowing());
    EXPECT_EQ(w.player->Coins() - coins, 360 - 8 - 8);
    w.game.RunFor(8);  // the first show's completion, if any were left, has nothing to wake
    EXPECT_EQ(w.slot->spinCount, 2u);
}

TEST(SpinRoutine, AMachineGoneDuringTheJackPotCelebrationStillPutsTheJackPotBack) {
    SpinWorld w;
    ASSERT_TRUE(w.Open(1, 2));
    w.slot->jackPotIncValue = 0;
    w.controls->SetMiniJackPotCount(5000);
    const int coins = w.player->Coins();
    w.Press(SpinWorld::JackPot);
    for (int i = 0; i < 35 * 20 && w.player->Coins() != coins - 2 + 5000; ++i) w.game.RunFrames(1);
    ASSERT_EQ(w.player->Coins(), coins - 2 + 5000);
    EXPECT_EQ(w.controls->MiniJackPot(), 5000);
    Destroy(&w.slot->gameObject());
    w.game.RunFrames(2);
    EXPECT_EQ(w.controls->MiniJackPot(), 10);
}

}  // namespace
}  // namespace Tarvo
