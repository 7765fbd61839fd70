/*
 * Checks the statistics behind a machine's payout figures: symbol chances, the pay-table report,
 * the walk over all stop combinations and the sampled run. Expected values are worked out by hand
 * on tiny machines, where the full cycle has 6 or 8 combinations. Log text is checked along with
 * the results, so changing a message's wording breaks these tests too. Where pays matter,
 * CreateFullPaytable is called after payTable is filled and before the evaluator is built.
 */
#include "slot/maths/PayoutStatistics.h"

#include <gtest/gtest.h>

#include <regex>

#include "TestMachine.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "slot/maths/NumberText.h"

namespace Tarvo {
namespace {

using Testing::SmallMachine;
using Ids = std::vector<int>;
using S = PayoutStatistics;

// A chance is the symbol's count divided by the strip length: two 0s among four stops give 0.5. A
// symbol missing from the strip gets 0, while a count of no symbols or an id outside the range
// gives no result at all.
TEST(PayoutStatistics, SymbolChancesPerReel) {
    EXPECT_EQ(S::GetReelSymbHitPropabilities({0, 0, 1, 2}, 3), (std::vector<float>{0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(S::GetReelSymbHitPropabilities({0, 0, 1, 2}, 4), (std::vector<float>{0.5f, 0.25f, 0.25f, 0}));
    EXPECT_EQ(S::GetReelSymbHitPropabilities({}, 2), (std::vector<float>{0, 0}));  // no 0/0
    EXPECT_FALSE(S::GetReelSymbHitPropabilities({0, 1}, 0));
    LogCapture log;
    EXPECT_FALSE(S::GetReelSymbHitPropabilities({0, 3}, 3));  // never written outside the array
    EXPECT_TRUE(log.Contains("strip id 3 is no symbol"));
}

// There is one triple per stop, and its ordering is the strip read from that stop and wrapped
// round: from stop 1, {4, 5, 6} reads 5, 6, 4.
TEST(PayoutStatistics, TriplesAndTheStripText) {
    const auto triples = S::CreateTriples({4, 5, 6});
    ASSERT_EQ(triples.size(), 3u);
    EXPECT_EQ(triples[0].ordering, (Ids{4, 5, 6}));
    EXPECT_EQ(triples[1].ordering, (Ids{5, 6, 4}));
    EXPECT_EQ(triples[2].ordering, (Ids{6, 4, 5}));
    for (const auto& t : triples) EXPECT_EQ(t.number, 2);
    LogCapture log;
    EXPECT_EQ(S::OrderTostring({4, 5, 6}), "0) 4; 1) 5; 2) 6");
    EXPECT_TRUE(log.Contains("0) 4; 1) 5; 2) 6"));
    EngineRandom random(3);
    for (int i = 0; i < 20; ++i) {
        const Triple t = S::GetRandomTriple({4, 5, 6}, random);
        // Any of the three rotations is accepted, so the test doesn't depend on the sequence of
        // the generator.
        EXPECT_TRUE(t.ordering == triples[0].ordering || t.ordering == triples[1].ordering ||
                    t.ordering == triples[2].ordering);
    }
}

// The last reel turns fastest: with strips of 2 and 3 symbols, combination 3a + b holds stops {a,
// b}, so number 4 is {1, 1}. The held list and the streamed walk must agree on this order, because
// they are compared index by index below.
TEST(PayoutStatistics, CombinationsInCounterOrderHeldOrStreamed) {
    Machine m = SmallMachine(2, 3, 3);
    m.reels[0].symbOrder = {0, 1};
    m.reels[1].symbOrder = {0, 1, 2};
    LogCapture log;
    const auto combos = S::CreatTripleCombos(m);
    ASSERT_EQ(combos.size(), 6u);
    const Ids expected[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(combos[i][0].ordering, S::CreateTriples(m.reels[0].symbOrder)[expected[i][0]].ordering);
        EXPECT_EQ(combos[i][1].ordering, S::CreateTriples(m.reels[1].symbOrder)[expected[i][1]].ordering);
    }
    // The bare count must be a log line of its own, so whole lines are compared; the next message
    // also has a 6 in it.
    const auto lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "6"), lines.end());
    EXPECT_TRUE(log.Contains("tripleCombos.Count 6"));
    EXPECT_TRUE(log.Contains("triples time- elapsed time: "));

    const WinEvaluator eval(m);
    std::vector<Ids> streamed;
    EXPECT_EQ(S::ForEachStop(eval,
                             [&](std::span<const int> stops, std::span<const int>) {
                                 // The stops are copied out because a span doesn't own what it
                                 // points to.
                                 streamed.emplace_back(stops.begin(), stops.end());
                             }),
              6u);
    EXPECT_EQ(streamed, std::vector<Ids>(std::begin(expected), std::end(expected)));

    // a held combination shows what its stops show
    std::vector<int> held(eval.CellsCount()), stopped(eval.CellsCount());
    for (int i = 0; i < 6; ++i) {
        S::SetTriples(eval, combos[i], held);
        eval.WindowAt(streamed[i], stopped);
        EXPECT_EQ(held, stopped) << i;
    }
}

TEST(PayoutStatistics, PayTableReport) {
    Machine m = SmallMachine(3, 3, 2);
    m.slotIcons[1].iconSprite = "";  // a symbol without a sprite
    // Chances are set through counts: symbol 0 fills 15 of 30 stops on reel 0 and 6 of 24 on reel
    // 1, which gives 0.5 and 0.25.
    m.reels[0].symbOrder.assign(30, 1);
    std::fill_n(m.reels[0].symbOrder.begin(), 15, 0);
    m.reels[1].symbOrder.assign(24, 1);
    std::fill_n(m.reels[1].symbOrder.begin(), 6, 0);
    m.payTable = {PayLine({0, 0, -1, -1, -1}, 8, 0), PayLine({1, -1, 1}, 1, 2)};
    // An "any" cell counts as 1, so the row's chance is 0.5 x 0.25 x 1 = 0.125. With a pay of 8
    // that is the 100 % in the report.
    EXPECT_DOUBLE_EQ(S::GetProbability(m.payTable[0], m), 0.125);
    double sum = 0, sumFs = 0;
    LogCapture log;
    const TextGrid grid = S::CreatePayTable(m, sum, sumFs);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"PayLine / reel", "reel #1", "reel #2", "reel #3", "Payout",
                                                 "Payout, %"}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"Payline #1", "s0", "s0", "any", "8", "100.000000"}));
    // reel 0: 15/30 of s1, reel 2: 1/2 of s1 -> 0.25 x 100 x 1
    EXPECT_EQ(grid[2], (std::vector<std::string>{"Payline #2", "failed", "any", "failed", "1", "25.000000"}));
    EXPECT_DOUBLE_EQ(sum, 125);
    // Free spins add the plain sum once more for each spin, weighted by the row's chance: 125 x
    // 0.25 x 2 = 62.5 on top of 125.
    EXPECT_DOUBLE_EQ(sumFs, 125 + 125 * 0.25 * 2);
    EXPECT_TRUE(log.Contains("sum (without free spins) % = 125"));
    EXPECT_TRUE(log.Contains("sum (with free spins) % = 187.5"));
}

TEST(PayoutStatistics, GridsRowsAndNames) {
    TextGrid grid(2, std::vector<std::string>(3));
    LogCapture log;
    // Writing starts at column 1 of three, so "c" and "d" don't fit and are dropped, yet the log
    // still has four sr entries for the four values.
    S::SetRow(grid, std::vector<std::string>{"a", "b", "c", "d"}, 1, 1);
    EXPECT_EQ(grid[1], (std::vector<std::string>{"", "a", "b"}));
    for (const char* line : {"sr0", "sr1", "sr2", "sr3"}) EXPECT_TRUE(log.Contains(line)) << line;
    S::SetRow(grid, std::vector<float>{0.25f}, 0, 0);
    EXPECT_EQ(grid[0][0], "0.25");
    S::SetRow(grid, std::vector<std::string>{"x"}, 0, 2);  // no such row: nothing
    EXPECT_EQ(grid.size(), 2u);

    Machine m = SmallMachine(2, 3, 2);
    m.slotIcons[1].iconSprite = "";
    // A symbol without a sprite is listed by its id, here "1", where the pay-table report writes
    // "failed". With "any" in front, the name of id n is found at n + 1, which puts -1 at 0.
    EXPECT_EQ(S::GetIconNames(m, true), (std::vector<std::string>{"any", "s0", "1"}));
    EXPECT_EQ(S::GetIconNames(m, false), (std::vector<std::string>{"s0", "1"}));
    // A machine without symbols gives no list at all, not one holding just "any".
    EXPECT_FALSE(S::GetIconNames(Machine{}, true));

    const TextGrid chances = S::CreatePropabilityTable(m);
    EXPECT_EQ(chances,
              (TextGrid{{"reel / icon", "s0", "1"}, {"reel #1", "0.5", "0.5"}, {"reel #2", "0.5", "0.5"}}));
}

TEST(PayoutStatistics, FullCycleLogsThePartsFigure) {
    // 3 reels of strip 0,1 (one row): line pays 8 for 0,0,0; the scatter (1) pays 2 for exactly two
    Machine m = SmallMachine(3, 1, 2);
    m.payLines = {{0, 0, 0}};
    m.payTable = {PayLine({0, 0, 0}, 8, 0)};
    m.useScatter = true;
    m.scatter_id = 1;
    m.scatterPayTable.resize(1);
    m.scatterPayTable[0].scattersCount = 2;
    m.scatterPayTable[0].pay = 2;
    m.CreateFullPaytable();
    const WinEvaluator eval(m);
    LogCapture log;
    const CycleSums sums = S::CalcWin(eval);
    // 8 combinations: one pays 8 on the line, three pay 2 by scatter
    EXPECT_EQ(sums.calcs, 8u);
    EXPECT_EQ(sums.wins, 4u);
    // Line pay is 8 over 8 combinations and scatter pay 3 x 2 = 6 over 8, so 1 + 0.75 gives 175 %.
    EXPECT_DOUBLE_EQ(sums.PayoutPercent(), (8.0 / 8 + 6.0 / 8) * 100);
    EXPECT_TRUE(log.Contains("lines count: 1"));
    EXPECT_TRUE(log.Contains("calcs: 8 ; wins: 4 ;payout %: 175"));
    // The elapsed time differs from run to run, so its form is checked and not its value.
    EXPECT_TRUE(
        std::regex_search(log.All(), std::regex("calc time- elapsed time: \\d\\d:\\d\\d:\\d\\d\\.\\d\\d")));

    WinCalc one;
    S::CalcWin(eval, Ids{0, 0, 0}, one);
    EXPECT_EQ(one.lineWinCoins, 8);
    EXPECT_EQ(one.scatterWinCoins, 0);

    // A copy is changed so that m, and the evaluator built from it, stay as they were.
    Machine noLines = m;
    noLines.payLines.clear();
    const CycleSums zero = S::CalcWin(WinEvaluator(noLines));
    EXPECT_DOUBLE_EQ(zero.PayoutPercent(), 6.0 / 8 * 100);  // the line part is 0, not 0/0
    EXPECT_TRUE(log.Contains("no pay lines"));
}

// One reel with one visible cell and two symbols keeps the sums simple: a win is symbol 1, which
// pays 3 coins. At a bet of 2 on the single line, each win adds 6.
TEST(PayoutStatistics, SampledRunFollowsLineFreeSpins) {
    Machine m = SmallMachine(1, 1, 2);
    m.payLines = {{0}};
    m.payTable = {PayLine({1}, 3, 1)};  // symbol 1 pays 3 and one free spin
    m.CreateFullPaytable();
    const WinEvaluator eval(m);
    EngineRandom random(11);
    LogCapture log;
    const SampleSums s = S::TestWin(eval, random, 2.0, 1000);
    EXPECT_EQ(s.runs, 1000);
    EXPECT_TRUE(log.Contains("totalBet: 2"));
    EXPECT_TRUE(log.Contains("calcs: 1000 ;payout: "));
    // every win is followed by a free spin, so fewer bets than spins
    EXPECT_LT(s.sumBets, 2000);
    EXPECT_DOUBLE_EQ(s.payout, s.wins * 6.0);
    // With a bet of 0 nothing is staked, and the percentage must come out as 0 instead of a
    // division by zero.
    const SampleSums none = S::TestWin(eval, random, 0.0, 10);
    EXPECT_EQ(none.PayoutPercent(), 0.0f);
}

// The text is the shortest that reads back as the same number, which is why 0.1 + 0.2 needs 17
// digits. The pairs sit on both sides of the switch to exponents: 0.0001 is plain and 1E-05 is
// not, 15 digits are plain and 1E+15 is not.
TEST(PayoutStatistics, NumbersInTheirDefaultTextForm) {
    const std::pair<double, const char*> doubles[] = {{0.5, "0.5"},
                                                      {100, "100"},
                                                      {63.5, "63.5"},
                                                      {1e-5, "1E-05"},
                                                      {1e15, "1E+15"},
                                                      {1.25e-7, "1.25E-07"},
                                                      {123456789012345.0, "123456789012345"},
                                                      {0.0001, "0.0001"},
                                                      {-2.5, "-2.5"},
                                                      {0, "0"},
                                                      {0.1 + 0.2, "0.30000000000000004"}};
    for (auto [v, text] : doubles) EXPECT_EQ(NumberText::Of(v), text);
    // A float must be formatted as a float; widened to double first, the same value would print as
    // 0.3333333432674408.
    EXPECT_EQ(NumberText::Of(1.0f / 3), "0.33333334");
    EXPECT_EQ(NumberText::Of(0.25f), "0.25");
}

}  // namespace
}  // namespace Tarvo
