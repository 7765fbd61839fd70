#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/prefs/MemoryPrefs.h"
#include "slot/JackPotGrowth.h"
#include "slot/ledger/HeadlessPlayer.h"
#include "slot/maths/MachineFile.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {
namespace {

HeadlessPlayer::Result PlayOnAFreshAccount(const std::string& scene, int spins, std::uint64_t seed,
                                           int lines = 0, int lineBet = 0) {
    MemoryPrefs store;
    SetPrefs(&store);
    HeadlessPlayer::Run run;
    run.scene = scene;
    run.spins = spins;
    run.seed = seed;
    run.lines = lines;
    run.lineBet = lineBet;
    run.keepSettled = true;
    HeadlessPlayer::Result r = HeadlessPlayer::Play(run);
    SetPrefs(nullptr);
    return r;
}

// What a spin that took `bet` adds to a jackpot, by the machine's growth kind (`part`: the carried fraction).
std::int64_t GrowthPerSpin(const Machine& m, int start, std::int64_t bet, int& part) {
    return JackPotGrowth::Of(m.jackPotIncType, m.jackPotIncValue, start, bet, part);
}

// The sanitizer build plays the same paths on fewer spins: it runs them several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int ConservationSpins = 400;
#else
constexpr int ConservationSpins = 2000;
#endif

struct MoneyConservation : ::testing::TestWithParam<const char*> {};

// Every credit is worked out again here from the stops alone, with the machine's maths: the line and
// scatter coins, the free spins, the jackpots (grown every spin from their starts, paid and reset). The
// balance then agrees with the bets and those credits plus the rewards, so nothing was paid or taken that
// the stops do not explain.
TEST_P(MoneyConservation, ThousandsOfSpinsBalanceAndEveryCreditFollowsFromTheStops) {
    const std::string scene = GetParam();
    const HeadlessPlayer::Result r = PlayOnAFreshAccount(scene, ConservationSpins, 20261224);
    ASSERT_EQ(r.code, 0) << r.line;
    const auto j = nlohmann::json::parse(r.line);
    EXPECT_EQ(j["machine"], scene);
    EXPECT_EQ(j["spins"], ConservationSpins);
    EXPECT_EQ(j["paid_spins"].get<int>() + j["free_spins"].get<int>(), ConservationSpins);
    const std::int64_t start = j["coins_start"], end = j["coins_end"], bet = j["bet_total"],
                       won = j["won_total"], jackpot = j["jackpot_total"], rewards = j["rewards_total"];
    EXPECT_EQ(end, start - bet + won + jackpot + rewards) << r.line;
    EXPECT_GE(rewards, 0);

    std::string error;
    const auto machine = MachineFile::Load(scene, &error);
    ASSERT_TRUE(machine) << error;
    const Machine& m = *machine;
    WinEvaluator eval(m);
    std::vector<int> window(eval.CellsCount());
    SpinResult found;
    std::int64_t mini = m.miniStart, maxi = m.maxiStart, mega = m.megaStart;
    std::int64_t sumBet = 0, sumWon = 0, sumJackpot = 0;
    int part = 0;
    ASSERT_EQ(r.settled.size(), static_cast<std::size_t>(ConservationSpins));
    for (const SpinRecord& s : r.settled) {
        SCOPED_TRACE("spin " + std::to_string(s.number));
        if (s.spin.freeSpin)
            EXPECT_EQ(s.spin.bet, 0) << "a free spin is never charged";
        else
            EXPECT_EQ(s.spin.bet, std::int64_t{s.spin.lines} * s.spin.lineBet * s.spin.holdMultiplier);
        eval.WindowAt(s.spin.stops, window);
        eval.Search(window, s.spin.lines, found);
        EXPECT_EQ(s.pay.coins, std::min<std::int64_t>(INT_MAX, eval.PaidCoins(found, s.spin.lineBet)));
        EXPECT_EQ(s.pay.freeSpins,
                  std::min<std::int64_t>(INT_MAX, eval.PaidFreeSpins(found, s.spin.lineBet)));

        // one carried fraction grows all three by the same share of the bet
        const int before = part;
        if (m.useMiniJacPot) part = before, mini += GrowthPerSpin(m, m.miniStart, s.spin.bet, part);
        if (m.useMaxiJacPot) part = before, maxi += GrowthPerSpin(m, m.maxiStart, s.spin.bet, part);
        if (m.useMegaJacPot) part = before, mega += GrowthPerSpin(m, m.megaStart, s.spin.bet, part);
        std::int64_t paid = 0;
        if (found.jackPotType == JackPotType::Mini) paid = std::exchange(mini, m.miniStart);
        if (found.jackPotType == JackPotType::Maxi) paid = std::exchange(maxi, m.maxiStart);
        if (found.jackPotType == JackPotType::Mega) paid = std::exchange(mega, m.megaStart);
        EXPECT_EQ(s.pay.jackPotCoins, paid);
        sumBet += s.spin.bet;
        sumWon += s.pay.coins;
        sumJackpot += s.pay.jackPotCoins;
    }
    EXPECT_EQ(sumBet, bet);
    EXPECT_EQ(sumWon, won);
    EXPECT_EQ(sumJackpot, jackpot);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MoneyConservation,
                         ::testing::Values("lucky_sevens", "gem_cavern", "cosmic_ways"));

// The bet asked for is set through the panel, clamped as the panel clamps, and the line says so.
TEST(HeadlessPlayer, PlaysTheBetItIsGivenAsThePanelClampsIt) {
    struct Case {
        int lines, lineBet;
        int playedLines, playedLineBet;
        bool clamped;
    };
    for (const Case c : {Case{5, 7, 5, 7, false}, Case{1, 50, 5, 20, true}}) {
        const HeadlessPlayer::Result r = PlayOnAFreshAccount("lucky_sevens", 20, 3, c.lines, c.lineBet);
        ASSERT_EQ(r.code, 0) << r.line;
        const auto j = nlohmann::json::parse(r.line);
        EXPECT_EQ(j["lines"], c.playedLines);
        EXPECT_EQ(j["line_bet"], c.playedLineBet);
        EXPECT_EQ(j.contains("bet_clamped"), c.clamped) << r.line;
        for (const SpinRecord& s : r.settled)
            EXPECT_EQ(s.spin.bet, s.spin.freeSpin ? 0 : c.playedLines * c.playedLineBet);
    }
}

TEST(HeadlessPlayer, TheSameSeedPlaysTheSameSpins) {
    const auto a = PlayOnAFreshAccount("gem_cavern", 60, 5);
    const auto b = PlayOnAFreshAccount("gem_cavern", 60, 5);
    const auto c = PlayOnAFreshAccount("gem_cavern", 60, 6);
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.line, b.line);
    EXPECT_NE(a.line, c.line);
    EXPECT_EQ(PlayOnAFreshAccount("no_such_machine", 5, 1).code, 1);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

// A run whose last asked-for spin wins free spins plays them out and counts them, and takes its end after
// what they started is paid: the coins it reports are the coins the store keeps.
TEST(HeadlessPlayerEnd, ARunEndingInsideFreeSpinsPlaysThemOutAndReportsWhatTheStoreKeeps) {
    const char* scene = "gem_cavern";
    const HeadlessPlayer::Result scan = PlayOnAFreshAccount(scene, 300, 5);
    ASSERT_EQ(scan.code, 0) << scan.line;
    // A free spin that wins nothing with more left: the next one starts in the same frame as it is paid.
    int inside = -1;
    for (std::size_t k = 0; k < scan.settled.size() && inside < 0; ++k) {
        const SpinRecord& s = scan.settled[k];
        if (s.spin.freeSpin && s.spin.freeSpinsLeft > 0 && s.pay.Credit() == 0 && s.pay.freeSpins == 0)
            inside = static_cast<int>(k);
    }
    ASSERT_GE(inside, 0) << "no losing free spin with more to come in 300 spins";

    MemoryPrefs store;
    SetPrefs(&store);
    HeadlessPlayer::Run run;
    run.scene = scene;
    run.spins = inside + 1;
    run.seed = 5;
    run.keepSettled = true;
    const HeadlessPlayer::Result r = HeadlessPlayer::Play(run);
    SetPrefs(nullptr);
    ASSERT_EQ(r.code, 0) << r.line;
    const auto j = nlohmann::json::parse(r.line);
    EXPECT_GT(j["spins"].get<int>(), inside + 1) << "the free spins were played too";
    EXPECT_EQ(r.settled.back().spin.freeSpinsLeft + r.settled.back().pay.freeSpins, 0);
    EXPECT_EQ(j["coins_end"].get<std::int64_t>(), store.GetInt("tv_slot_coins", -1)) << r.line;
    EXPECT_EQ(store.GetInt("gem_cavern_tv_slot_freespins", -1), 0);
}

}  // namespace
}  // namespace Tarvo
