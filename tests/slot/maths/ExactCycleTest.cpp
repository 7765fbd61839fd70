// The exact full cycle: every method against the literal walk over generated machines, and the live
// sampler against the exact return on the machines we ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "TestMachine.h"
#include "platform/system/Log.h"
#include "slot/maths/ExactCycle.h"
#include "slot/maths/LiveSampler.h"
#include "slot/maths/MachineFile.h"
#include "slot/maths/PayoutStatistics.h"

namespace Tarvo {
namespace {

// Compares two runs over the same machine field by field. The sums are compared exactly, and the
// percentages too, since equal sums put through the same arithmetic give the same doubles.
void ExpectSame(const CycleFigures& a, const CycleFigures& b) {
    EXPECT_TRUE(a.combinations == b.combinations);
    EXPECT_EQ(a.spec.calcs, b.spec.calcs);
    EXPECT_TRUE(a.spec.linePay == b.spec.linePay);
    EXPECT_TRUE(a.spec.scatterPay == b.spec.scatterPay);
    EXPECT_TRUE(a.paid == b.paid);
    EXPECT_TRUE(a.freeSpins == b.freeSpins);
    EXPECT_EQ(a.jackPots, b.jackPots);
    // A mismatch here leaves this helper at once, so the fields after it go unchecked, but the
    // calling test carries on with its next machine.
    ASSERT_EQ(a.joint, b.joint);
    EXPECT_TRUE(a.paidSquares == b.paidSquares);
    EXPECT_EQ(a.spec.wins, b.spec.wins);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.topAward, b.topAward);
    EXPECT_EQ(a.topAwardCount, b.topAwardCount);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.eventSpins, b.eventSpins);
    EXPECT_EQ(a.winLinesSpins, b.winLinesSpins);
    // and so every printed figure
    EXPECT_EQ(a.RtpPercent(), b.RtpPercent());
    EXPECT_EQ(a.SpecPayoutPercent(), b.SpecPayoutPercent());
    EXPECT_EQ(a.SdPerSpin(), b.SdPerSpin());
}

TEST(ExactCycle, EveryMethodEqualsTheLiteralWalkOnGeneratedMachines) {
    // The fixed seed makes the sequence of machines repeatable. Every draw comes from this one
    // generator, so adding or moving a draw changes all the machines after it. The standard leaves
    // the distribution's algorithm open, so another standard library may produce other machines.
    std::mt19937 g(91224);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    LogCapture quiet;
    int decomposed = 0, coupled = 0;
    for (int n = 0; n < 200; ++n) {
        Machine m = Testing::GenerateMachine(g);
        const char* names[] = {"", "", "wheel", "chest"};
        // The event lists run parallel to the pay tables, one entry per row, so they are emptied
        // and refilled to the same length.
        m.payTableEvents.clear();
        for (std::size_t i = 0; i < m.payTable.size(); ++i) m.payTableEvents.push_back(names[pick(0, 3)]);
        m.scatterPayEvents.clear();
        for (std::size_t i = 0; i < m.scatterPayTable.size(); ++i)
            m.scatterPayEvents.push_back(names[pick(0, 3)]);
        m.useMegaJacPot = pick(0, 1);
        m.megaJackPotCount = pick(0, 8);
        m.useLineBetMultiplier = pick(0, 1);
        m.useLineBetFreeSpinMultiplier = pick(0, 1);
        // One machine in three on average has both multipliers set to 1 in every row.
        if (pick(0, 2) == 0)  // often no multiplier at all, so the decomposition runs too
            for (auto& row : m.payTable) row.payMult = row.freeSpinsMult = 1;
        // This has to come after the edits to the pay rows and before the evaluator is built,
        // because the full table is expanded from those rows.
        m.CreateFullPaytable();
        SCOPED_TRACE("machine " + std::to_string(n));
        const WinEvaluator eval(m);
        const ExactCycle cycle(eval);
        // Zero lines is a legal draw, so the case where no line is played is covered as well. The
        // two declarators are evaluated left to right, which keeps the order of draws fixed.
        const int lines = pick(0, eval.LinesCount()), lineBet = pick(1, 3);
        // The literal walk is the reference. The pruned walk must match it on every machine, the
        // decomposition only where the cycle reports it as valid.
        const CycleFigures literal = cycle.Run(CycleMethod::Literal, lines, lineBet);
        ExpectSame(cycle.Run(CycleMethod::Pruned, lines, lineBet), literal);
        if (cycle.DecompositionValid()) {
            ++decomposed;
            ExpectSame(cycle.Run(CycleMethod::Decomposition, lines, lineBet), literal);
        } else {
            ++coupled;
        }
    }
    // Without these floors the decomposition check could pass by never running. Both kinds must
    // turn up more than 30 times among the 200 machines.
    EXPECT_GT(decomposed, 30);
    EXPECT_GT(coupled, 30);
}

// The count ahead of the walk is what the tool prices a walk by: it must be the walk's own work, and a
// walk past its time budget leaves only the joint figures out.
TEST(ExactCycle, TheWalksWorkIsCountedBeforeItStarts) {
    std::mt19937 g(5150);
    LogCapture quiet;
    int walked = 0;
    for (int n = 0; n < 100; ++n) {
        const Machine m = Testing::GenerateMachine(g);
        SCOPED_TRACE("machine " + std::to_string(n));
        const WinEvaluator eval(m);
        const ExactCycle cycle(eval);
        const CycleFigures f = cycle.Run(CycleMethod::Pruned, eval.LinesCount(), 1);
        const WalkWork counted = cycle.CountWalk();
        EXPECT_TRUE(counted.complete);
        EXPECT_EQ(counted, f.walk);
        // A machine may leave the walk no groups at all, and then the counts agree trivially. The
        // floor of 50 after the loop makes sure enough machines had real work.
        if (f.walk.groups > 0) ++walked;
        // and with the first reel held, as the hold table walks it (a later one shares the reels before it)
        std::vector<int> held(m.ReelsCount(), -1);
        held[0] = std::uniform_int_distribution<int>(0, static_cast<int>(m.reels[0].symbOrder.size()) - 1)(g);
        EXPECT_EQ(cycle.CountWalk(2, held), cycle.RunHeld(eval.LinesCount(), 1, {held})[0].walk);
    }
    EXPECT_GT(walked, 50);
    for (const char* name : {"lucky_sevens", "gem_cavern", "cosmic_ways"}) {
        std::string error;
        const auto m = MachineFile::Load(name, &error);
        ASSERT_TRUE(m) << error;
        const WinEvaluator eval(*m);
        const ExactCycle cycle(eval);
        // The decomposition reports the same walk as the count, so CountWalk prices the joint part
        // of this method too.
        const CycleFigures whole = cycle.Run(CycleMethod::Decomposition, eval.LinesCount(), 1);
        EXPECT_EQ(cycle.CountWalk(), whole.walk) << name;
        // The walk must be of some size here, or the zero budget below would have nothing to cut
        // short.
        EXPECT_GT(whole.walk.lastReelWalks, 100u) << name;
        // The last argument is the time budget. At 0 the walk is given up, yet paid and free spin
        // totals still equal those of the whole run.
        const CycleFigures cut = cycle.Run(CycleMethod::Decomposition, eval.LinesCount(), 1, true, 0);
        EXPECT_TRUE(whole.joint) << name;
        EXPECT_FALSE(cut.joint) << name;
        EXPECT_TRUE(cut.paid == whole.paid && cut.freeSpins == whole.freeSpins) << name;
    }
}

// The hold table's walks: every held choice against the literal walk over the combinations that show it.
TEST(ExactCycle, HeldWalksEqualTheLiteralWalkOverTheirStops) {
    std::mt19937 g(2718);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    LogCapture quiet;
    for (int n = 0; n < 60; ++n) {
        const Machine m = Testing::GenerateMachine(g);
        SCOPED_TRACE("machine " + std::to_string(n));
        const WinEvaluator eval(m);
        const ExactCycle cycle(eval);
        const int lines = pick(0, eval.LinesCount());
        std::vector<std::vector<int>> choices;
        for (int k = 0; k < 6; ++k) {  // a reel or two held, often the later ones
            std::vector<int> held(m.ReelsCount(), -1);
            // The same reel can be drawn twice, in which case the second position replaces the
            // first and only one reel is held.
            for (int h = pick(1, 2); h > 0; --h) {
                const int r = pick(0, m.ReelsCount() - 1);
                held[r] = pick(0, static_cast<int>(m.reels[r].symbOrder.size()) - 1);
            }
            choices.push_back(held);
        }
        const auto figures = cycle.RunHeld(lines, 1, choices);
        for (std::size_t c = 0; c < choices.size(); ++c) {
            Wide paid = 0, spins = 0;
            std::uint64_t combos = 0, hits = 0;
            std::int64_t top = 0;
            // One result object is reused for all stops, so the check relies on Search replacing
            // whatever the previous stop left in it.
            SpinResult r;
            PayoutStatistics::ForEachStop(eval, [&](std::span<const int> stops, std::span<const int> window) {
                // The return skips just this combination. What remains is the product of the free
                // reels' strip lengths: with three strips of 5 and one held, 25 of 125
                // combinations are counted.
                for (std::size_t reel = 0; reel < stops.size(); ++reel)
                    if (choices[c][reel] >= 0 && stops[reel] != choices[c][reel]) return;
                eval.Search(window, lines, r);
                const std::int64_t coins = eval.PaidCoins(r, 1), free = eval.PaidFreeSpins(r, 1);
                ++combos;
                paid += coins;
                spins += free;
                // Free spins count as a hit by themselves, so a combination that pays no coins can
                // still be one.
                if (!r.lineWins.empty() || r.scatter.Won() || free > 0) ++hits;
                top = std::max(top, coins);
            });
            const CycleFigures& f = figures[c];
            EXPECT_TRUE(f.combinations == combos) << c;
            EXPECT_TRUE(f.paid == paid) << c;
            EXPECT_TRUE(f.freeSpins == spins) << c;
            EXPECT_EQ(f.hits, hits) << c;
            EXPECT_EQ(f.topAward, top) << c;
        }
    }
}

TEST(ExactCycle, FiguresFollowFromTheSums) {
    struct Case {
        const char* what;
        std::uint64_t combinations;
        int lines, lineBet;
        Wide paid, freeSpins;
        double rtp;
        std::optional<double> withFreeSpins;
    };
    // The return is paid / (combinations * lines * lineBet): 900 / (100 * 2 * 5) is 90%. Free
    // spins then divide it by one minus the free spins per spin: 90 / (1 - 25 / 100) is 120. At
    // one free spin per spin that divisor is 0 and there is no value. No lines or no combinations
    // gives 0 instead of a division by zero.
    const Case cases[] = {
        {"no free spins", 100, 2, 1, 190, 0, 95, 95},
        {"a quarter of a free spin per spin", 100, 2, 5, 900, 25, 90, 120},
        {"one free spin per spin never ends", 100, 1, 1, 50, 100, 50, std::nullopt},
        {"no lines pay nothing", 100, 0, 1, 0, 0, 0, 0},
        {"no combinations", 0, 5, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CycleFigures f;
        f.combinations = c.combinations;
        f.lines = c.lines;
        f.lineBet = c.lineBet;
        f.paid = c.paid;
        f.freeSpins = c.freeSpins;
        EXPECT_DOUBLE_EQ(f.RtpPercent(), c.rtp) << c.what;
        EXPECT_EQ(f.RtpWithFreeSpinsPercent().has_value(), c.withFreeSpins.has_value()) << c.what;
        // Both sides are tested so that a failed has_value check above is reported without reading
        // an empty optional.
        if (c.withFreeSpins && f.RtpWithFreeSpinsPercent()) {
            EXPECT_DOUBLE_EQ(*f.RtpWithFreeSpinsPercent(), *c.withFreeSpins) << c.what;
        }
    }
}

// A window-orientation or row-order mismatch between the search and the statistics shows here.
class ShippedMachine : public testing::TestWithParam<std::string> {};

TEST_P(ShippedMachine, SampledLiveSpinsLandOnTheExactReturn) {
#if defined(__SANITIZE_ADDRESS__)
    const std::uint64_t spins = 50'000;  // the same check, fewer spins under the sanitizers
#else
    const std::uint64_t spins = 1'000'000;
#endif
    std::string error;
    const auto m = MachineFile::Load(GetParam(), &error);
    ASSERT_TRUE(m) << error;
    const WinEvaluator eval(*m);
    const ExactCycle cycle(eval);
    const CycleFigures exact = cycle.Run(cycle.Fastest(), eval.LinesCount(), 1, false);
    // The value is dereferenced below, so a machine whose free spins never run out stops here.
    ASSERT_TRUE(exact.RtpWithFreeSpinsPercent());
    // With the seed fixed, a given machine passes or fails the same way on every run.
    const SampleRun run = LiveSampler(eval, eval.LinesCount(), 1).Run(spins, 20261224);
    EXPECT_EQ(run.spins, spins);
    const auto [lo, hi] = run.Ci95();
    // A 95% interval reaches 1.96 sigma to each side, so half its width over that factor gives
    // sigma back. An interval from 94 to 98 gives about 1.02, and the sampled return may then be
    // about 4.08 off. The tolerance follows the sample size: 20 times fewer spins widen it about
    // 4.5 times.
    const double sigma = (hi - lo) / 2 / 1.959963984540054;
    // A sigma of 0 would shrink the tolerance to nothing and mean the sample had no spread at all.
    EXPECT_GT(sigma, 0);
    EXPECT_NEAR(run.ReturnPercent(), *exact.RtpWithFreeSpinsPercent(), 4 * sigma);
}

std::vector<std::string> ShippedMachines() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TARVO_SOURCE_DIR) + "/assets/machines"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no specified order, so sorting keeps the order of the tests the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

// The file stem becomes the test's name suffix. gtest accepts only letters, digits and underscores
// there and requires unique names, so a machine file with a hyphen in its name would break
// registration.
INSTANTIATE_TEST_SUITE_P(Assets, ShippedMachine, testing::ValuesIn(ShippedMachines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Tarvo
