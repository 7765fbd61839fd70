// Small generated machines (wilds, scatters, multipliers, free spins, lines that miss a reel) through the
// evaluator, against the rules read literally, over every stop combination.
#include <gtest/gtest.h>

#include <random>

#include "TestMachine.h"
#include "platform/system/Log.h"
#include "slot/maths/PayoutStatistics.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {
namespace {

Machine Generate(std::mt19937& g) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    const int reels = pick(2, 5), symbols = pick(3, 6);
    Machine m;
    for (int s = 0; s < symbols; ++s)
        m.slotIcons.push_back({"s" + std::to_string(s), "", "", pick(0, 4) > 0});
    for (int r = 0; r < reels; ++r) {
        MachineReel reel;
        reel.rows = pick(1, 4);
        for (int k = pick(1, reels > 3 ? 4 : 6); k > 0; --k) reel.symbOrder.push_back(pick(0, symbols - 1));
        m.reels.push_back(reel);
    }
    for (int n = pick(0, 4) == 0 ? pick(30, 60) : pick(1, 8); n > 0; --n) {  // past one 64-row word too
        std::vector<int> line;
        for (int r = 0; r < reels; ++r) line.push_back(pick(0, 2) == 0 ? -1 : pick(0, symbols - 1));
        PayLine row(line, pick(0, 20), pick(0, 3) == 0 ? pick(1, 3) : 0);
        row.payMult = pick(0, 5) == 0 ? pick(-1, 3) : 1;
        row.freeSpinsMult = pick(0, 5) == 0 ? pick(0, 2) : 1;
        m.payTable.push_back(row);
    }
    m.useWild = pick(0, 1);
    m.wild_id = pick(0, symbols - 1);
    m.useWildInFirstPosition = pick(0, 1);
    m.useScatter = pick(0, 1);
    m.scatter_id = pick(0, symbols - 1);
    for (int n = pick(0, 3); n > 0; --n) {
        ScatterPay s;
        s.scattersCount = pick(1, 4);
        s.pay = pick(0, 10);
        s.freeSpins = pick(0, 2);
        s.payMult = pick(1, 3);
        s.freeSpinsMult = pick(1, 2);
        m.scatterPayTable.push_back(s);
    }
    m.jp_symbol_id = pick(0, 1) ? -1 : pick(0, symbols - 1);
    m.useMiniJacPot = pick(0, 1);
    m.useMaxiJacPot = pick(0, 1);
    m.miniJackPotCount = pick(2, 4);
    m.maxiJackPotCount = pick(3, 6);
    if (pick(0, 3) == 0) {
        std::vector<int> counts;
        for (const auto& reel : m.reels) counts.push_back(reel.rows);
        for (auto combo : Machine::CreateRCCombos(counts)) {
            for (int& row : combo) --row;
            m.payLines.push_back(combo);
        }
    } else {
        for (int n = pick(0, 5); n > 0; --n) {
            std::vector<int> line;
            for (const auto& reel : m.reels) line.push_back(pick(0, 6) == 0 ? -1 : pick(0, reel.rows - 1));
            m.payLines.push_back(line);
        }
    }
    m.CreateFullPaytable();
    return m;
}

// GetPayLineWin and FindWin as the rules say them, over the full table's rows.
int LiteralFindWin(const Machine& m, const std::vector<int>& ids) {
    int best = -1;
    for (int j = 0; j < static_cast<int>(m.payTableFull.size()); ++j) {
        const PayLine& row = m.payTableFull[j];
        if (row.line.size() < ids.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < ids.size() && match; ++i)
            if (row.line[i] >= 0 && ids[i] != row.line[i]) match = false;
        if (!match) continue;
        const PayLine* b = best < 0 ? nullptr : &m.payTableFull[best];
        if (!b || row.pay > b->pay)
            best = j;
        else if (row.freeSpins > b->freeSpins)
            best = j;
    }
    return best;
}

std::int64_t AtLeastOne(int v) { return v < 1 ? 1 : v; }

TEST(GeneratedMachines, EvaluatorFollowsTheRulesAndTheTwinsEqualTheLiveSearch) {
    std::mt19937 g(20261224);
    LogCapture quiet;
    for (int machine = 0; machine < 150; ++machine) {
        const Machine m = Generate(g);
        SCOPED_TRACE("machine " + std::to_string(machine));
        const WinEvaluator eval(m);
        SpinResult live;
        WinCalc calc;
        Wide linePay = 0, scatterPay = 0;
        std::uint64_t wins = 0;
        const auto calcs =
            PayoutStatistics::ForEachStop(eval, [&](std::span<const int>, std::span<const int> w) {
                eval.Search(w, eval.LinesCount(), live);
                eval.SearchWinCalc(w, calc);

                // lines, literally
                std::int64_t coins = 0, spins = 0, mult = 1, spinsMult = 1;
                std::size_t k = 0;
                for (int l = 0; l < eval.LinesCount(); ++l) {
                    std::vector<int> ids;
                    for (int cell : eval.LineCells(l)) ids.push_back(cell < 0 ? -1 : w[cell]);
                    const int best = LiteralFindWin(m, ids);
                    if (best < 0) continue;
                    ASSERT_LT(k, live.lineWins.size());
                    EXPECT_EQ(live.lineWins[k].line, l);
                    ASSERT_EQ(live.lineWins[k].row, best);
                    ++k;
                    const PayLine& row = m.payTableFull[best];
                    coins += row.pay;
                    spins += row.freeSpins;
                    mult *= AtLeastOne(row.payMult);
                    spinsMult *= AtLeastOne(row.freeSpinsMult);
                }
                EXPECT_EQ(k, live.lineWins.size());
                // scatter, literally
                int count = 0;
                for (int id : w) count += id == m.scatter_id;
                int srow = -1;
                for (int i = 0; i < static_cast<int>(m.scatterPayTable.size()) && m.useScatter; ++i)
                    if (m.scatterPayTable[i].scattersCount == count) srow = i;
                ASSERT_EQ(live.scatter.row, srow);
                if (srow >= 0) {
                    coins += m.scatterPayTable[srow].pay;
                    spins += m.scatterPayTable[srow].freeSpins;
                    mult *= AtLeastOne(m.scatterPayTable[srow].payMult);
                    spinsMult *= AtLeastOne(m.scatterPayTable[srow].freeSpinsMult);
                }
                EXPECT_EQ(live.winCoins, coins);
                EXPECT_EQ(live.winSpins, spins);
                EXPECT_EQ(live.payMultiplier, mult);
                EXPECT_EQ(live.freeSpinsMultiplier, spinsMult);

                // the statistics twins
                EXPECT_EQ(calc.winLinesCount, live.WinLinesCount());
                EXPECT_EQ(calc.lineWinCoins + calc.scatterWinCoins, live.winCoins);
                EXPECT_EQ(calc.lineWinSpins + calc.scatterWinSpins, live.winSpins);
                EXPECT_EQ(calc.linePayMultiplier * calc.scatterPayMultiplier, live.payMultiplier);
                EXPECT_EQ(calc.scatter.row, live.scatter.row);
                EXPECT_EQ(calc.scatter.count, live.scatter.count);

                const std::int64_t pay =
                    calc.lineWinCoins * calc.linePayMultiplier * calc.scatterPayMultiplier;
                linePay += pay;
                scatterPay += calc.scatterWinCoins;
                wins += pay > 0 || calc.scatterWinCoins > 0 || calc.lineWinSpins >= 1;
            });

        // the streamed full cycle sums the same
        const CycleSums sums = PayoutStatistics::CalcWin(eval);
        EXPECT_EQ(sums.calcs, calcs);
        EXPECT_TRUE(sums.linePay == linePay);
        EXPECT_TRUE(sums.scatterPay == scatterPay);
        EXPECT_EQ(sums.wins, wins);
        std::uint64_t product = 1;
        for (const auto& reel : m.reels) product *= reel.symbOrder.size();
        EXPECT_EQ(sums.calcs, product);
    }
}

}  // namespace
}  // namespace Tarvo
