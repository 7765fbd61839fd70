// The whole return of a paid spin against figures worked out by hand on a one-reel machine.
#include <gtest/gtest.h>

#include "slot/maths/ExactCycle.h"
#include "slot/maths/MachineFile.h"
#include "slot/maths/WholeReturn.h"

namespace Tarvo {
namespace {

// One reel of four stops, one row, one line: J pays 1 and wins the mini jackpot (start 10), A pays 2, the
// two Bs lose. Per spin: 3/4 coin x the line bet; the jackpot 1 in 4.
std::string TinyMachine(const std::string& growth, int value) {
    return R"({"slotIcons": [{"name": "J"}, {"name": "A"}, {"name": "B"}],
               "reels": [{"symbOrder": ["J", "A", "B", "B"], "rows": 1}],
               "payTable": [{"line": ["J"], "pay": 1}, {"line": ["A"], "pay": 2}],
               "payLines": [[0]], "jp_symbol_id": "J", "useMiniJacPot": true, "miniJackPotCount": 1,
               "miniStart": 10, "jackPotIncType": ")" +
           growth + R"(", "jackPotIncValue": )" + std::to_string(value) + "}";
}

struct Case {
    const char* growth;
    int value, lineBet;
    double growthPercent;  // what the spins add, in % of the bet
    double levelsPerSpin;  // lose 30, win 40 a line (x the line bet): worked on a grid of 10
};

// Levels: from 0, steps of 3 or 4 (tenths of a level) with chance 1/2 each take 3.125 spins to pass 10 on
// average, one level each time; steps of 3 or 8 take 2.375.
const Case cases[] = {
    {"Const", 3, 1, 300, 1 / 3.125},     // 3 coins a spin on a 1-coin bet
    {"Const", 3, 2, 150, 1 / 2.375},     //
    {"Percent", 10, 1, 100, 1 / 3.125},  // 10 % of the start a spin: 1 coin
    {"Bet", 2500, 1, 25, 1 / 3.125},     // a quarter of each bet
    {"Bet", 2500, 2, 25, 1 / 2.375},     //
};

TEST(WholeReturn, JackPotsAndLevelsEqualTheHandWorkedFiguresOnATinyMachine) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.growth) + " at line bet " + std::to_string(c.lineBet));
        std::string error;
        const auto m = MachineFile::Parse(TinyMachine(c.growth, c.value), "tiny.json", "tiny", &error);
        ASSERT_TRUE(m) << error;
        const WinEvaluator eval(*m);
        const ExactCycle cycle(eval);
        for (CycleMethod method : {CycleMethod::Literal, CycleMethod::Pruned, CycleMethod::Decomposition}) {
            const CycleFigures f = cycle.Run(method, 1, c.lineBet);
            const ReturnParts p = WholeReturn::Of(*m, f, {}, LevelValues{30, 40, 100});
            EXPECT_DOUBLE_EQ(p.lines, 75);
            EXPECT_DOUBLE_EQ(p.jackPotStart[0], 10.0 / 4 / c.lineBet * 100);
            EXPECT_DOUBLE_EQ(p.jackPotGrowth[0], c.growthPercent);
            EXPECT_DOUBLE_EQ(p.levelsPerSpin, c.levelsPerSpin);
            EXPECT_TRUE(p.levelsExact);
            EXPECT_DOUBLE_EQ(p.levels, c.levelsPerSpin * 100 / c.lineBet * 100);
            EXPECT_DOUBLE_EQ(*p.Total(), p.lines + p.jackPotStart[0] + p.jackPotGrowth[0] + p.levels);
        }
    }
}

// Passing a level by more than a whole one brings two, and a spin that adds nothing is waited out.
TEST(WholeReturn, LevelsPerSpinCountsWholeHundredsAndWaitsOutSpinsWithoutProgress) {
    EXPECT_DOUBLE_EQ(*WholeReturn::LevelsPerSpin({{250, 1}}), 2);
    EXPECT_DOUBLE_EQ(*WholeReturn::LevelsPerSpin({{0, 0.5}, {100, 0.5}}), 0.5);
    EXPECT_DOUBLE_EQ(*WholeReturn::LevelsPerSpin({{0, 1}}), 0);
    EXPECT_DOUBLE_EQ(*WholeReturn::LevelsPerSpin({{50, 1}}), 0.5);
    EXPECT_FALSE(WholeReturn::LevelsPerSpin({{0.00005, 1}}));  // finer than the grid
}

}  // namespace
}  // namespace Tarvo
