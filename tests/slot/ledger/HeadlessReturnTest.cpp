// A short headless run against the exact sheet: the line and scatter coins inside their 99 % interval, and
// the jackpots won as often as their odds say. (tools/returncheck runs the whole return at length.)
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/MemoryPrefs.h"
#include "slot/ledger/HeadlessPlayer.h"
#include "slot/maths/ExactCycle.h"
#include "slot/maths/MachineFile.h"

namespace Tarvo {
namespace {

struct ReturnCase {
    const char* scene;
    int lineBet;
};

class HeadlessReturn : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(HeadlessReturn, LineCoinsAndJackPotCountsAgreeWithTheSheet) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int spins = 600;
#else
    constexpr int spins = 3000;
#endif
    const ReturnCase c = GetParam();
    std::string error;
    const auto machine = MachineFile::Load(c.scene, &error);
    ASSERT_TRUE(machine) << error;
    const WinEvaluator eval(*machine);
    const ExactCycle cycle(eval);
    const CycleFigures f = cycle.Run(cycle.Fastest(), static_cast<int>(machine->payLines.size()), c.lineBet);

    MemoryPrefs store;
    SetPrefs(&store);
    HeadlessPlayer::Run run;
    run.scene = c.scene;
    run.spins = spins;
    run.seed = 20270103;
    run.lineBet = c.lineBet;
    run.coins = 2'000'000'000;
    const HeadlessPlayer::Result r = HeadlessPlayer::Play(run);
    SetPrefs(nullptr);
    ASSERT_EQ(r.code, 0) << r.line;
    const auto j = nlohmann::json::parse(r.line);
    ASSERT_EQ(j["line_bet"], c.lineBet);

    // line and scatter coins per paid spin, free spins played out
    const double paidSpins = j["paid_spins"].get<double>();
    const double got = j["won_total"].get<double>() / j["bet_total"].get<double>() * 100;
    const double want = *f.RtpWithFreeSpinsPercent();
    const double series = 1 / (1 - f.FreeSpinsPerSpin());
    const double half = 2.576 * *f.SdPerSpin() * std::sqrt(series / paidSpins) * 100;
    EXPECT_NEAR(got, want, half) << r.line;

    // jackpots: a count of rare wins, about Poisson
    const double chance = static_cast<double>(f.jackPots[0] + f.jackPots[1] + f.jackPots[2]) /
                          static_cast<double>(f.combinations);
    const double expected = chance * j["spins"].get<double>();
    EXPECT_NEAR(j["jackpots"].get<double>(), expected, 2.576 * std::sqrt(expected) + 1) << r.line;
}

INSTANTIATE_TEST_SUITE_P(Shipped, HeadlessReturn,
                         ::testing::Values(ReturnCase{"gem_cavern", 1}, ReturnCase{"gem_cavern", 20},
                                           ReturnCase{"lucky_sevens", 20}),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "_line_bet_" +
                                    std::to_string(info.param.lineBet);
                         });

}  // namespace
}  // namespace Tarvo
