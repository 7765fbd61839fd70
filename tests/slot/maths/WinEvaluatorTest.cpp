/*
 * Checks how a window of symbols turns into line, scatter and jackpot wins, by running
 * hand-written windows through an evaluator over a small machine. The machine gets its lines and
 * pay rows first, then CreateFullPaytable is called where wins are looked up, and the evaluator is
 * built from it last. Search fills a SpinResult, whose rows, cells, sums and multipliers are
 * compared with values worked out by hand. A window is a flat list of cells, reel by reel from the
 * top row down.
 */
#include "slot/maths/WinEvaluator.h"

#include <gtest/gtest.h>

#include <limits>

#include "TestMachine.h"

namespace Tarvo {
namespace {

using Testing::SmallMachine;
using Testing::Window;
using Ids = std::vector<int>;
using Testing::any;
constexpr int none = WinEvaluator::NoSymbol;

// 5 reels x 3 rows; lines: middle, top, bottom.
Machine FiveByThree(int symbols = 8) {
    Machine m = SmallMachine(5, 3, symbols);
    // An entry holds one row number per reel, 0 being the top row. The middle line comes first, so
    // it has index 0 and is the one played when a single line is selected.
    m.payLines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}};
    return m;
}

// The ids are matched from reel 0 on, and reels past the end of the list are free: {1, 1} also
// matches 1, 1, 3, 3, 3.
PayLine Row(Ids line, int pay, int freeSpins, int payMult = 1, int freeSpinsMult = 1) {
    PayLine r(std::move(line), pay, freeSpins);
    r.payMult = payMult;
    r.freeSpinsMult = freeSpinsMult;
    return r;
}

// Each case goes through FindWin, which takes the symbols along one line, and through Search,
// which has to read the same symbols out of a full window; both must name the same row.
TEST(WinEvaluator, BestRowOfALine) {
    struct Case {
        const char* name;
        std::vector<PayLine> rows;
        Ids middle;    // the middle row of the window
        int expected;  // full-table row kept by the middle line, -1 for none
    };
    // A later matching row replaces the kept one when it brings more coins or more free spins; one
    // of the two is enough. So 0 coins and 10 spins replaces 50 coins and 0 spins, and in the
    // reversed order 50 coins replaces them in turn. On equal figures the earlier row stays.
    const Case cases[] = {
        {"more coins first, more free spins later: the later row",
         {Row({1, 1}, 50, 0), Row({1, 1, 1}, 0, 10)},
         {1, 1, 1, 2, 2},
         1},
        {"reversed: still the later row", {Row({1, 1, 1}, 0, 10), Row({1, 1}, 50, 0)}, {1, 1, 1, 2, 2}, 1},
        {"equal pay and free spins keep the earlier row",
         {Row({1, 1}, 5, 1), Row({1}, 5, 1)},
         {1, 1, 3, 3, 3},
         0},
        {"fewer coins and no more spins do not replace",
         {Row({1, 1, 1}, 20, 0), Row({1, 1}, 5, 0)},
         {1, 1, 1, 0, 0},
         0},
        {"positional: any on reel 0", {Row({any, 2, 2}, 7, 0)}, {5, 2, 2, 0, 0}, 0},
        {"one reel off: no win", {Row({1, 1, 1}, 7, 0)}, {1, 2, 1, 1, 1}, -1},
        {"a missing symbol matches only any",
         {Row({1, 1}, 7, 0), Row({1, any}, 3, 0)},
         {1, none, 1, 1, 1},
         1},
        {"an id past the symbols is no symbol", {Row({1, 99}, 7, 0), Row({1}, 3, 0)}, {1, 99, 0, 0, 0}, 1},
        {"an event-only row still wins", {Row({4, 4}, 0, 0)}, {4, 4, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m = FiveByThree();
        m.payTable = c.rows;
        m.CreateFullPaytable();
        const WinEvaluator eval(m);
        EXPECT_EQ(eval.FindWin(c.middle), c.expected);
        SpinResult r;
        eval.Search(Window(eval, {{7, 7, 7, 7, 7}, c.middle, {6, 6, 6, 6, 6}}), 3, r);
        ASSERT_EQ(r.lineWins.size(), c.expected < 0 ? 0u : 1u);
        if (c.expected >= 0) {
            EXPECT_EQ(r.lineWins[0].line, 0);
            EXPECT_EQ(r.lineWins[0].row, c.expected);
        }
    }
}

TEST(WinEvaluator, OnlySelectedLinesWinAndNoLinesPayNothing) {
    Machine m = FiveByThree();
    m.payTable = {Row({1, 1, 1}, 10, 0), Row({2, 2, 2}, 4, 0)};
    m.CreateFullPaytable();
    const WinEvaluator eval(m);
    const auto w = Window(eval, {{2, 2, 2, 0, 0}, {1, 1, 1, 0, 0}, {0, 0, 0, 0, 0}});
    SpinResult r;
    // The number of lines is held to the range 0 to 3: 99 pays the same 14 coins as 3, and -4 pays
    // nothing, like 0.
    for (auto [selected, lines, coins] :
         {std::tuple{0, 0, 0}, {1, 1, 10}, {2, 2, 14}, {3, 2, 14}, {99, 2, 14}, {-4, 0, 0}}) {
        // r still holds the previous win here, so Search has to clear it: right after 99 gives 14
        // coins, -4 must give 0.
        eval.Search(w, selected, r);
        EXPECT_EQ(r.WinLinesCount(), lines) << selected;
        EXPECT_EQ(r.winCoins, coins) << selected;
    }
    eval.Search(Ids{1, 1}, 3, r);  // a short window: the cells past its end are empty
    EXPECT_EQ(r.WinLinesCount(), 0);

    Machine bare = SmallMachine(3, 3, 3);  // no lines at all
    // This row would pay on a line starting with symbol 1, and the window below is all 1, so the
    // zeros come from the lack of lines.
    bare.payTable = {Row({1}, 10, 0)};
    bare.CreateFullPaytable();
    const WinEvaluator none3(bare);
    WinCalc calc;
    none3.SearchWinCalc(std::vector<int>(9, 1), calc);
    EXPECT_EQ(calc.winLinesCount, 0);
    EXPECT_EQ(calc.lineWinCoins, 0);
}

// A scatter row pays on its own count and no other: 4 scatters do not fall back to the row for 3.
// Where two rows share a count the later one is taken, here row 2 with 20 coins.
TEST(WinEvaluator, ScatterCountsMustMatchExactly) {
    struct Case {
        const char* name;
        int scatters;  // placed in the window, several per reel allowed
        bool useScatter;
        int expectedRow;
    };
    const Case cases[] = {
        {"three", 3, true, 0},
        {"four with rows for 3 and 5 only", 4, true, -1},
        {"five: the later of two rows", 5, true, 2},
        {"none", 0, true, -1},
        {"scatters not in use", 3, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m = FiveByThree();
        m.useScatter = c.useScatter;
        m.scatter_id = 7;
        m.scatterPayTable.resize(3);
        m.scatterPayTable[0].scattersCount = 3;
        m.scatterPayTable[0].pay = 2;
        m.scatterPayTable[1].scattersCount = 5;
        m.scatterPayTable[1].pay = 10;
        m.scatterPayTable[2].scattersCount = 5;
        m.scatterPayTable[2].pay = 20;
        m.CreateFullPaytable();
        const WinEvaluator eval(m);
        std::vector<int> w(eval.CellsCount(), 0);
        // two on reel 0, then one per reel: every cell counts, on a line or not
        const int cells[] = {eval.CellIndex(0, 0), eval.CellIndex(0, 2), eval.CellIndex(1, 1),
                             eval.CellIndex(3, 0), eval.CellIndex(4, 2)};
        for (int i = 0; i < c.scatters; ++i) w[cells[i]] = 7;
        SpinResult r;
        eval.Search(w, 3, r);
        // The count is reported even when it wins nothing or scatters are switched off; the row is
        // what tells a win.
        EXPECT_EQ(r.scatter.count, c.scatters);
        EXPECT_EQ(r.scatter.row, c.expectedRow);
        EXPECT_EQ(r.HasScatterWin(), c.expectedRow >= 0);
        // The cells are expected in rising cell order, as the array above lists them. Without a
        // win the list stays empty, even with scatters in the window.
        EXPECT_EQ(r.scatterCells, c.expectedRow >= 0 ? Ids(cells, cells + c.scatters) : Ids{});
        EXPECT_EQ(r.winCoins, c.expectedRow >= 0 ? m.scatterPayTable[c.expectedRow].pay : 0);
    }
}

// With jp at -1 the most frequent symbol in the window is counted, otherwise the one jp names. A
// jackpot is won when the count reaches or passes its threshold, and the largest one reached is
// kept: 7 symbols against 5, 6 and 7 give Mega, against 7, 8 and 9 Mini.
TEST(WinEvaluator, JackpotGroupAndType) {
    struct Case {
        const char* name;
        int jp;
        bool mini, maxi, mega;
        int miniCount, maxiCount, megaCount;
        JackPotType type;
        int symbol;
    };
    // the window: 7 of symbol 2 (first met on reel 0), 7 of symbol 5, one 3
    const Case cases[] = {
        {"most frequent, tie: the first met", -1, true, true, true, 7, 8, 9, JackPotType::Mini, 2},
        {"the largest reached wins", -1, true, true, true, 5, 6, 7, JackPotType::Mega, 2},
        {"maxi", 5, true, true, true, 6, 7, 8, JackPotType::Maxi, 5},
        {"a fixed symbol", 3, true, false, false, 1, 9, 10, JackPotType::Mini, 3},
        {"a fixed symbol not in the window", 4, true, true, true, 1, 2, 3, JackPotType::None, -1},
        {"mega count 0 never wins mega", -1, false, false, true, 7, 9, 0, JackPotType::None, 2},
        {"none in use", -1, false, false, false, 1, 2, 3, JackPotType::None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m = FiveByThree();
        m.jp_symbol_id = c.jp;
        m.useMiniJacPot = c.mini;
        m.useMaxiJacPot = c.maxi;
        m.useMegaJacPot = c.mega;
        m.miniJackPotCount = c.miniCount;
        m.maxiJackPotCount = c.maxiCount;
        m.megaJackPotCount = c.megaCount;
        m.CreateFullPaytable();
        const WinEvaluator eval(m);
        const auto w = Window(eval, {{2, 2, 2, 5, 5}, {2, 5, 2, 2, 5}, {5, 5, 3, 2, 5}});
        SpinResult r;
        eval.Search(w, 3, r);
        EXPECT_EQ(r.jackPotType, c.type);
        // A symbol can be reported without a win: with a mega count of 0 it is 2 while the type is
        // None. It is -1 when the fixed symbol is absent or no jackpot is in use.
        EXPECT_EQ(r.jackPotSymbol, c.symbol);
        Ids expectedCells;
        if (c.type != JackPotType::None)
            for (int cell = 0; cell < eval.CellsCount(); ++cell)
                if (w[cell] == c.symbol) expectedCells.push_back(cell);
        EXPECT_EQ(r.jackPotCells, expectedCells);
        EXPECT_EQ(r.HasAnyWinn(), c.type != JackPotType::None);
    }
}

// Coins and spins are summed, while the multipliers of the winning lines and the scatter are
// multiplied together, values below 1 counting as 1. In the third case that makes 2 x 3 x 2 = 12
// for coins and 1 x 1 x 4 = 4 for spins.
TEST(WinEvaluator, SumsAndMultipliersOfTheWholeWin) {
    struct Case {
        const char* name;
        int payMult1, payMult2, spinsMult1, scatterPayMult, scatterSpinsMult;
        std::int64_t coins, spins, payMultiplier, spinsMultiplier;
    };
    // middle line: 10 coins, 1 spin; top line: 5 coins, 2 spins; a scatter of 4 coins, 3 spins
    const Case cases[] = {
        {"10 (x2) + 5 (x3) = 15 x 6, the scatter at x1", 2, 3, 1, 1, 1, 19, 6, 6, 1},
        {"a line at x0 leaves it alone", 0, 3, 1, 1, 1, 19, 6, 3, 1},
        {"a scatter at x2 multiplies the total", 2, 3, 1, 2, 4, 19, 6, 12, 4},
        {"negative multipliers count as 1", -2, 3, -5, -1, -3, 19, 6, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m = FiveByThree();
        m.payTable = {Row({1, 1}, 10, 1, c.payMult1, c.spinsMult1), Row({2, 2}, 5, 2, c.payMult2, 1)};
        m.useScatter = true;
        m.scatter_id = 7;
        m.scatterPayTable.resize(1);
        m.scatterPayTable[0].scattersCount = 1;
        m.scatterPayTable[0].pay = 4;
        m.scatterPayTable[0].freeSpins = 3;
        m.scatterPayTable[0].payMult = c.scatterPayMult;
        m.scatterPayTable[0].freeSpinsMult = c.scatterSpinsMult;
        m.CreateFullPaytable();
        const WinEvaluator eval(m);
        SpinResult r;
        eval.Search(Window(eval, {{2, 2, 0, 0, 0}, {1, 1, 0, 0, 7}, {0, 0, 0, 0, 0}}), 3, r);
        EXPECT_EQ(r.WinLinesCount(), 2);
        EXPECT_EQ(r.winCoins, c.coins);
        EXPECT_EQ(r.winSpins, c.spins);
        EXPECT_EQ(r.payMultiplier, c.payMultiplier);
        EXPECT_EQ(r.freeSpinsMultiplier, c.spinsMultiplier);
        // The product applies to the whole sum, scatter coins included: in the first case 19 x 6 x
        // 3 = 342.
        EXPECT_EQ(eval.PaidCoins(r, 3), c.coins * c.payMultiplier * 3);
    }
}

TEST(WinEvaluator, SumsSaturateInsteadOfWrapping) {
    Machine m = SmallMachine(1, 1, 2);
    m.payLines.assign(40, {0});  // forty lines over one cell
    // This row wins on all forty lines. The coin sum still fits in 64 bits, but the product of the
    // multipliers passes the limit at the seventh line: 1000^6 is 10^18, 1000^7 is 10^21.
    m.payTable = {Row({1}, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 1000, 1000)};
    m.CreateFullPaytable();
    const WinEvaluator eval(m);
    SpinResult r;
    eval.Search(Ids{1}, 40, r);
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(r.winCoins, 40LL * std::numeric_limits<int>::max());
    EXPECT_EQ(r.payMultiplier, top);  // 1000^40
    EXPECT_EQ(r.freeSpinsMultiplier, top);
    EXPECT_EQ(eval.PaidCoins(r, 20), top);
    EXPECT_EQ(eval.PaidFreeSpins(r, 20), top);
}

TEST(WinEvaluator, WindowOfAStopShowsTheStopInTheBottomRow) {
    Machine m = SmallMachine(2, 3, 5);
    // Reels may differ in height: 3 + 2 rows give the five cells expected below.
    m.reels[1].rows = 2;
    const WinEvaluator eval(m);
    std::vector<int> w(eval.CellsCount());
    eval.WindowAt(Ids{0, 4}, w);
    // reel 0 top to bottom: strip 2, 1, 0; reel 1 (two rows): strip 0 (wrapped), 4
    EXPECT_EQ(w, (Ids{2, 1, 0, 0, 4}));
    // On a strip of five both -1 and 9 wrap to 4, so from the bottom up reel 0 reads 4, 0, 1 and
    // reel 1 reads 4, 0.
    eval.WindowAt(Ids{-1, 9}, w);  // stops outside the strip wrap
    EXPECT_EQ(w, (Ids{1, 0, 4, 0, 4}));
}

}  // namespace
}  // namespace Tarvo
