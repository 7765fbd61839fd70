// Small generated machines (wilds, scatters, multipliers, free spins, lines that miss a reel) through the
// evaluator, against the rules read literally, over every stop combination.
#include <gtest/gtest.h>

#include "TestMachine.h"
#include "platform/system/Log.h"
#include "slot/maths/PayoutStatistics.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {
namespace {

// GetPayLineWin and FindWin as the rules say them, over the full table's rows.
int LiteralFindWin(const Machine& m, const std::vector<int>& ids) {
    // Returns an index into payTableFull, or -1 when no row matches. Table order matters, because
    // a row is compared with the current best and not with all rows: after (pay 10, spins 0), a
    // row (5, 1) takes over by its spins, and a later (6, 0) then takes over by its pay. A full
    // tie keeps the earlier row.
    int best = -1;
    for (int j = 0; j < static_cast<int>(m.payTableFull.size()); ++j) {
        const PayLine& row = m.payTableFull[j];
        if (row.line.size() < ids.size()) continue;
        bool match = true;
        // A negative row cell accepts whatever is there, including the -1 of a reel the line
        // misses; a real symbol in the row can't match that -1.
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

// Generated multipliers may be 0 or -1 and must count as 1, or one row would wipe out or negate
// the whole product. The 64-bit result keeps the running products out of int.
std::int64_t AtLeastOne(int v) { return v < 1 ? 1 : v; }

// Each generated machine is walked over its whole cycle. At each stop the live search is compared
// with the literal rules, then SearchWinCalc with the live search; the sums gathered on the way
// are finally compared with CalcWin.
TEST(GeneratedMachines, EvaluatorFollowsTheRulesAndTheTwinsEqualTheLiveSearch) {
    // The fixed seed makes a failing machine number repeatable with the same standard library.
    std::mt19937 g(20261224);
    LogCapture quiet;
    for (int machine = 0; machine < 150; ++machine) {
        const Machine m = Testing::GenerateMachine(g);
        SCOPED_TRACE("machine " + std::to_string(machine));
        const WinEvaluator eval(m);
        // These results are reused from stop to stop, so anything a search failed to reset would
        // show up as a mismatch at a later stop.
        SpinResult live, some;
        // Both ends are included, so playing no lines and playing all of them can both come up.
        const int selected = std::uniform_int_distribution<int>(0, eval.LinesCount())(g);
        WinCalc calc;
        Wide linePay = 0, scatterPay = 0;
        std::uint64_t wins = 0;
        // An ASSERT inside this lambda leaves just the current stop: its remaining checks and its
        // share of the sums are skipped, and the walk goes on.
        const auto calcs = PayoutStatistics::ForEachStop(eval, [&](std::span<const int>,
                                                                   std::span<const int> w) {
            eval.Search(w, eval.LinesCount(), live);
            eval.SearchWinCalc(w, calc);

            // lines, literally
            std::int64_t coins = 0, spins = 0, mult = 1, spinsMult = 1;
            // lineWins holds winning lines alone, in line order, so k advances on a win and not
            // with l.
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
                // Multipliers of several winning lines multiply together while coins add up: lines
                // with x2 and x3 give x6 on the sum.
                mult *= AtLeastOne(row.payMult);
                spinsMult *= AtLeastOne(row.freeSpinsMult);
            }
            EXPECT_EQ(k, live.lineWins.size());
            // scatter, literally
            int count = 0;
            // Scatters count anywhere in the window, whether or not a line passes through them.
            for (int id : w) count += id == m.scatter_id;
            int srow = -1;
            // The count must be equal, not just reached, and without a break the last of several
            // rows for the same count wins. With useScatter off the loop never runs and srow stays
            // -1.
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

            // jackpot, literally: groups in the order first met, the largest (first met on ties)
            std::vector<std::pair<int, int>> groups;  // id, size
            for (int id : w) {
                if (id < 0) continue;
                auto it = std::find_if(groups.begin(), groups.end(), [&](auto& p) { return p.first == id; });
                if (it == groups.end())
                    groups.push_back({id, 1});
                else
                    ++it->second;
            }
            JackPotType type = JackPotType::None;
            if (m.UseAnyJackPot()) {
                int jp = m.jp_symbol_id, size = 0;
                for (auto [id, n] : groups) {
                    // The strict comparison leaves a tie with the group met first. With a fixed
                    // jackpot symbol that is absent from the window, size stays 0 and there is no
                    // jackpot.
                    if (m.jp_symbol_id == -1 && n > size) {
                        size = n;
                        jp = id;
                    } else if (id == m.jp_symbol_id) {
                        size = n;
                    }
                }
                if (size > 0) {
                    // Tiers are tried from the top, so a group large enough for both Mini and Maxi
                    // gives Maxi. A tier whose count is below 1 is skipped, even when it is
                    // switched on.
                    if (m.useMegaJacPot && m.megaJackPotCount >= 1 && size >= m.megaJackPotCount)
                        type = JackPotType::Mega;
                    else if (m.useMaxiJacPot && m.maxiJackPotCount >= 1 && size >= m.maxiJackPotCount)
                        type = JackPotType::Maxi;
                    else if (m.useMiniJacPot && m.miniJackPotCount >= 1 && size >= m.miniJackPotCount)
                        type = JackPotType::Mini;
                    EXPECT_EQ(live.jackPotSymbol, jp);
                }
            }
            EXPECT_EQ(live.jackPotType, type);

            // the statistics twins
            EXPECT_EQ(calc.winLinesCount, live.WinLinesCount());
            // WinCalc keeps the line and scatter parts apart, so they are joined here, sums by
            // adding and multipliers by multiplying, before comparing with the live totals.
            EXPECT_EQ(calc.lineWinCoins + calc.scatterWinCoins, live.winCoins);
            EXPECT_EQ(calc.lineWinSpins + calc.scatterWinSpins, live.winSpins);
            EXPECT_EQ(calc.linePayMultiplier * calc.scatterPayMultiplier, live.payMultiplier);
            EXPECT_EQ(calc.scatter.row, live.scatter.row);
            EXPECT_EQ(calc.scatter.count, live.scatter.count);

            // fewer lines played: the wins of those lines alone
            eval.Search(w, selected, some);
            // Counting the leading wins with a line below selected relies on lineWins being in
            // line order. Scatter and jackpot don't depend on the lines played and must stay the
            // same.
            std::size_t played = 0;
            while (played < live.lineWins.size() && live.lineWins[played].line < selected) ++played;
            ASSERT_EQ(some.lineWins.size(), played);
            for (std::size_t i = 0; i < played; ++i) EXPECT_EQ(some.lineWins[i].row, live.lineWins[i].row);
            EXPECT_EQ(some.jackPotType, live.jackPotType);
            EXPECT_EQ(some.scatter.row, live.scatter.row);

            // The scatter multiplier raises the line pay, but scatter coins are summed
            // unmultiplied: 10 line coins with x2 and x3 add 60, while 4 scatter coins add 4.
            const std::int64_t pay = calc.lineWinCoins * calc.linePayMultiplier * calc.scatterPayMultiplier;
            linePay += pay;
            scatterPay += calc.scatterWinCoins;
            // A stop adds at most 1, however many ways it wins. Free spins from lines make it a
            // win without coins; free spins from the scatter alone do not.
            wins += pay > 0 || calc.scatterWinCoins > 0 || calc.lineWinSpins >= 1;
        });

        // the streamed full cycle sums the same
        const CycleSums sums = PayoutStatistics::CalcWin(eval);
        EXPECT_EQ(sums.calcs, calcs);
        EXPECT_TRUE(sums.linePay == linePay);
        EXPECT_TRUE(sums.scatterPay == scatterPay);
        EXPECT_EQ(sums.wins, wins);
        // The cycle length is the product of the strip lengths: strips of 6 and 4 symbols give 24
        // stops.
        std::uint64_t product = 1;
        for (const auto& reel : m.reels) product *= reel.symbOrder.size();
        EXPECT_EQ(sums.calcs, product);
    }
}

}  // namespace
}  // namespace Tarvo
