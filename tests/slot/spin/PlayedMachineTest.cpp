#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "slot/maths/MachineFile.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

// Each machine scene we ship plays its machine file as written: the scene's reels and lines are the
// file's, and the maths the controller ends up with pays every window as the file's own does.
class PlayedMachine : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayedMachine, PlaysItsMachineFileAsWritten) {
    const std::string name = GetParam();
    HeadlessGame game{1.0f / 35};
    ASSERT_EQ(SceneManager::LoadSceneNow(name), "");
    game.RunFrames(3);
    SlotController* slot = SlotController::CurrentSlot();
    ASSERT_TRUE(slot && slot->Ready());
    EXPECT_EQ(slot->machineFile, name);
    EXPECT_EQ(slot->MachineFileMismatch(), "");

    const auto file = MachineFile::Load(name);
    ASSERT_TRUE(file);
    const WinEvaluator played(slot->PlayedMachine()), written(*file);
    ASSERT_EQ(played.CellsCount(), written.CellsCount());
    ASSERT_EQ(played.LinesCount(), written.LinesCount());
    EngineRandom random(11);
    std::vector<int> stops(written.ReelsCount()), window(written.CellsCount());
    SpinResult a, b;
    for (int i = 0; i < 3000; ++i) {
        for (int r = 0; r < written.ReelsCount(); ++r)
            stops[r] = random.Range(0, static_cast<int>(file->reels[r].symbOrder.size()));
        written.WindowAt(stops, window);
        played.Search(window, played.LinesCount(), a);
        written.Search(window, written.LinesCount(), b);
        ASSERT_EQ(played.PaidCoins(a, 3), written.PaidCoins(b, 3)) << "window " << i;
        ASSERT_EQ(played.PaidFreeSpins(a, 3), written.PaidFreeSpins(b, 3)) << "window " << i;
        ASSERT_EQ(a.jackPotType, b.jackPotType) << "window " << i;
    }
}

// The designer's reports through the controller of a real scene: the exact cycle is the par sheet's
// (docs/machines.md), the combinations are held only when that is sensible.
TEST(SlotControllerStatistics, ReportTheScenesMachine) {
    HeadlessGame game{1.0f / 35};
    ASSERT_EQ(SceneManager::LoadSceneNow("lucky_sevens"), "");
    game.RunFrames(3);
    SlotController& slot = *SlotController::CurrentSlot();
    const CycleSums sums = slot.CalcWin();
    EXPECT_EQ(sums.calcs, 22u * 22 * 23);
    EXPECT_EQ(sums.wins, 4385u);
    EXPECT_NEAR(sums.PayoutPercent(), 93.3525, 0.0001);
    slot.CreatTripleCombos();
    EXPECT_EQ(slot.tripleCombos.size(), 22u * 22 * 23);
    // One held combination through the scene's own probes and lines pays as the stops do.
    const WinEvaluator eval(slot.PlayedMachine());
    EngineRandom random(5);
    for (int i = 0; i < 300; ++i) {
        const std::size_t k =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(slot.tripleCombos.size())));
        std::int64_t freeSpins = 0, pay = 0, payMult = 1, freeSpinsScat = 0, payScat = 0, payMultScat = 1;
        slot.CalcWin(slot.tripleCombos[k], 0, freeSpins, pay, payMult, freeSpinsScat, payScat, payMultScat);
        const std::vector<int> stops = {static_cast<int>(k / (22 * 23)), static_cast<int>(k / 23 % 22),
                                        static_cast<int>(k % 23)};
        WinCalc calc;
        PayoutStatistics::CalcWin(eval, stops, calc);
        ASSERT_EQ(pay, calc.lineWinCoins) << "combination " << k;
        ASSERT_EQ(freeSpins, calc.lineWinSpins) << "combination " << k;
    }
    double sum = 0, withFree = 0;
    const TextGrid grid = slot.CreatePayTable(sum, withFree);
    EXPECT_EQ(grid.size(), slot.payTableFull.size() + 1);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(slot.GetIconNames(true)->front(), "any");
    EXPECT_EQ(slot.TestWin().runs, 10000);

    ASSERT_EQ(SceneManager::LoadSceneNow("gem_cavern"), "");
    game.RunFrames(3);
    SlotController::CurrentSlot()->CreatTripleCombos();  // 17 million: walked, never held
    EXPECT_TRUE(SlotController::CurrentSlot()->tripleCombos.empty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlayedMachine,
                         ::testing::Values("lucky_sevens", "gem_cavern", "cosmic_ways"));

}  // namespace
}  // namespace Tarvo
