/*
 * Plays spins by hand on a small five-reel machine and checks what the ledger leaves in the store:
 * the bet with a pending record first, then the payment with the settled mark. JournalPrefs keeps
 * a copy of the store after a write, so a test can put one back and build a second LedgerRun on
 * it, as a start after a kill would. That constructor waits for the ledger to be ready, so a
 * recovery is over when the checks begin. The last two tests need no game: they check the payout
 * forecast and the records' text form.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/system/WallClock.h"
#include "slot/ledger/LedgerFixture.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/PayoutForecast.h"

namespace Tarvo {
namespace {

const std::vector<int> StopsLineAndJackpot = {0, 0, 0, 0, 0};  // five 1s across the middle: 10 and the mini
const std::vector<int> StopsFreeSpins = {2, 2, 2, 2, 2};       // five 3s across the middle: 2 free spins
// Stop k shows k, k+1 and k+2 of the strip, wrapping after 5. The middle row here is 1 2 3 4 5 and
// the window holds two 1s, so neither a line nor the jackpot pays.
const std::vector<int> StopsLoss = {0, 1, 2, 3, 4};

// Installs a journaling store around each test. The machine is declared before the evaluator built
// from it, as members are constructed in that order.
struct LedgerTest : ::testing::Test {
    Machine machine = LedgerMachine();
    WinEvaluator eval{machine};
    JournalPrefs prefs;
    void SetUp() override { SetPrefs(&prefs); }
    void TearDown() override { SetPrefs(nullptr); }
    std::string name;  // the machine's name in the store's keys
    std::string Key(const std::string& suffix) const { return name + suffix; }
};

// The rotation commits the bet and its record, the settlement commits the rest; a save slipping
// out alone would show up as a third write or as one that is no batch.
TEST_F(LedgerTest, BetWithItsRecordAndPaymentWithItsMarkAreTheOnlyWrites) {
    LedgerRun run(eval);
    name = run.name;
    run.controls->SetSelectedLinesCount(3, false);
    run.controls->SetLineBet(2);
    run.controls->SetMiniJackPotCount(50);
    run.game.RunFrames(1);  // the panel's saves go out at the end of the frame
    prefs.writes.clear();

    ASSERT_TRUE(run.Spin(StopsLineAndJackpot));

    ASSERT_EQ(prefs.writes.size(), 2u) << "every save of the spin joins one of its two transactions";
    const std::string spin = SpinLedger::SpinKey(name);
    for (const auto& w : prefs.writes) EXPECT_TRUE(w.batch);
    EXPECT_TRUE(prefs.writes[0].keys.count("tv_slot_coins"));
    EXPECT_TRUE(prefs.writes[0].keys.count(spin));
    EXPECT_FALSE(prefs.writes[0].keys.count(Key("_tv_slot_minijackpot"))) << "the jackpot grows when paid";
    for (const char* k : {"tv_slot_coins", "tv_slot_level_progress"})
        EXPECT_TRUE(prefs.writes[1].keys.count(k));
    for (const char* k : {"_tv_slot_minijackpot", "_tv_slot_spin", "_tv_slot_history", "_tv_slot_ledger",
                          "_tv_slot_freespins"})
        EXPECT_TRUE(prefs.writes[1].keys.count(Key(k))) << k;

    // 6 taken; 10 x line bet 2 on the middle line, and the mini grown by one and paid.
    EXPECT_EQ(run.player->Coins(), 100000 - 6 + 20 + 51);
    EXPECT_EQ(prefs.GetInt("tv_slot_coins", 0), 100000 - 6 + 20 + 51);
    EXPECT_EQ(prefs.GetInt(Key("_tv_slot_minijackpot"), 0), 10);
    const LedgerTotals t = SpinLedger::Totals(name);
    EXPECT_EQ(t.spins, 1);
    EXPECT_EQ(t.bet, 6);
    EXPECT_EQ(t.won, 20);
    EXPECT_EQ(t.jackpot, 51);
    EXPECT_EQ(t.jackpots, 1);
}

// A kill lands between two writes: whichever state it leaves, the next start ends with the spin paid
// once (or never taken), the jackpot paid once and reset.
TEST_F(LedgerTest, AKillBetweenAnyTwoWritesEndsWithTheSpinPaidOnce) {
    {
        LedgerRun run(eval);
        name = run.name;
        run.controls->SetSelectedLinesCount(3, false);
        run.controls->SetLineBet(2);
        run.controls->SetMiniJackPotCount(50);
        run.game.RunFrames(1);
        prefs.writes.clear();
        // Point 0 is added by hand; the spin's own two writes become points 1 and 2.
        prefs.writes.push_back({false, {}, prefs.store});  // killed before the spin
        ASSERT_TRUE(run.Spin(StopsLineAndJackpot));
    }
    // A copy, because each restarted run goes on writing to the same journal.
    const std::vector<JournalPrefs::Write> points = prefs.writes;
    for (std::size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        prefs.store = points[k].after;
        LedgerRun restarted(eval);
        // No bet was stored, so there is nothing to recover: the balance and the jackpot are those
        // of the setup.
        if (k == 0) {
            EXPECT_EQ(restarted.player->Coins(), 100000);
            EXPECT_EQ(restarted.controls->MiniJackPot(), 50);
            continue;
        }
        // 6 taken, 20 won on the line and 51 from the jackpot give 100065, whether the payment was
        // stored before the kill (point 2) or made by the recovery (point 1).
        EXPECT_EQ(restarted.player->Coins(), 100000 - 6 + 20 + 51);
        EXPECT_EQ(restarted.controls->MiniJackPot(), 10);
        const LedgerTotals t = SpinLedger::Totals(name);
        EXPECT_EQ(t.spins, 1);
        EXPECT_EQ(t.jackpots, 1);
        // Point 1 alone holds a pending record; at point 2 the spin is settled, so the start
        // neither shows nor counts a recovery.
        EXPECT_EQ(t.recovered, k == 1 ? 1 : 0);
        EXPECT_EQ(restarted.shown.size(), k == 1 ? 1u : 0u);
        ASSERT_TRUE(SpinLedger::LastSpin(name).has_value());
        EXPECT_TRUE(SpinLedger::LastSpin(name)->settled);
        EXPECT_EQ(SpinLedger::History(name).size(), 1u);
    }
}

TEST_F(LedgerTest, APendingSpinIsShownAtItsStopsAndPaidBeforeInputReturns) {
    MemoryPrefs killed;  // the store as a kill while the reels turn leaves it
    {
        LedgerRun run(eval);
        name = run.name;
        run.controls->SetMiniJackPotCount(50);
        // The empty payment makes Spin return without settling, which leaves the record pending.
        ASSERT_TRUE(run.Spin(StopsLineAndJackpot, [] {}));
        // Taken while the run is alive, as closing it may settle the spin and write to the store.
        killed = prefs.store;
    }
    prefs.store = killed;
    {
        LedgerRun restarted(eval, 5);
        ASSERT_EQ(restarted.shown.size(), 1u);
        EXPECT_EQ(restarted.shown[0], StopsLineAndJackpot);
        EXPECT_EQ(restarted.inputs, (std::vector<bool>{false, true}));
        // One line at line bet 1 costs 1; the line pays 10 and the mini 50 + 1, so the balance is
        // 100060.
        EXPECT_EQ(restarted.player->Coins(), 100000 - 1 + 10 + 51);
        EXPECT_EQ(restarted.player->LevelProgress(), 2.0f);
        EXPECT_EQ(restarted.player->WinCoins(), 61);
    }

    // Paid once: a third start finds it settled.
    LedgerRun again(eval);
    EXPECT_TRUE(again.shown.empty());
    EXPECT_EQ(again.player->Coins(), 100000 - 1 + 10 + 51);
}

TEST_F(LedgerTest, FreeSpinsSurviveARestartAtTheLinesAndBetTheyWereWonAt) {
    {
        LedgerRun run(eval);
        name = run.name;
        run.controls->SetSelectedLinesCount(3, false);
        run.controls->SetLineBet(2);
        ASSERT_TRUE(run.Spin(StopsFreeSpins));
        EXPECT_EQ(run.controls->FreeSpins(), 4);  // 2 x line bet
        ASSERT_TRUE(run.Spin(StopsLoss));         // one of them played
    }
    LedgerRun restarted(eval);
    EXPECT_EQ(restarted.controls->FreeSpins(), 3);
    EXPECT_EQ(restarted.controls->SelectedLinesCount(), 3);
    EXPECT_EQ(restarted.controls->LineBet(), 2);
    const int coins = restarted.player->Coins();
    ASSERT_TRUE(restarted.Spin(StopsLoss));
    EXPECT_EQ(restarted.player->Coins(), coins) << "a free spin costs nothing";
    const auto last = SpinLedger::History(name).front();
    EXPECT_TRUE(last.freeSpin);
    EXPECT_EQ(last.bet, 0);
    const LedgerTotals t = SpinLedger::Totals(name);
    // One bet paid for everything: 3 lines at line bet 2 make 6, and the free spins before and
    // after the restart add 0.
    EXPECT_EQ(t.paidSpins, 1);
    EXPECT_EQ(t.freeSpins, 2);
    EXPECT_EQ(t.bet, 6);
}

TEST_F(LedgerTest, HistoryKeepsTheLastTenRoundsNewestFirst) {
    ScriptedWallClock clock(DateTime::From(2026, 12, 24, 9, 0, 0));
    SetWallClock(&clock);
    LedgerRun run(eval);
    name = run.name;
    for (int i = 0; i < 12; ++i) {
        clock.Advance(TimeSpan::FromSeconds(60));
        ASSERT_TRUE(run.Spin(i == 11 ? StopsLineAndJackpot : StopsLoss));
    }
    SetWallClock(nullptr);
    const auto rounds = SpinLedger::History(name);
    ASSERT_EQ(rounds.size(), 10u);
    EXPECT_EQ(rounds[0].stops, StopsLineAndJackpot);
    // Twelve spins take the mini from 10 to 22, counting the two losses that have left the
    // history; the win includes the jackpot, 10 + 22 = 32.
    EXPECT_EQ(rounds[0].win, 10 + 22);  // the mini grew from 10 by one a spin
    EXPECT_EQ(rounds[0].jackpot, 22);
    EXPECT_EQ(rounds[0].bet, 1);
    EXPECT_EQ(rounds[0].lines, 1);
    for (std::size_t i = 1; i < rounds.size(); ++i) {
        EXPECT_EQ(rounds[i - 1].time - rounds[i].time, 60);
        EXPECT_EQ(rounds[i].win, 0);
    }
}

// Between spins the account saves at once as ever, its coins booked as a credit of no spin.
TEST_F(LedgerTest, ARefusedSpinLeavesNoRecordAndCoinsOutsideSpinsAreBookedAsTheyMove) {
    LedgerRun run(eval);
    name = run.name;
    run.player->SetCoinsCount(0);
    prefs.writes.clear();
    // With 0 coins the bet of 1 cannot be taken, so the spin ends before the rotation and even its
    // stake leaves no write.
    EXPECT_FALSE(run.Spin(StopsLoss));
    EXPECT_FALSE(SpinLedger::LastSpin(name).has_value());
    EXPECT_TRUE(prefs.writes.empty());
    run.player->AddCoins(5);
    ASSERT_EQ(prefs.writes.size(), 1u);
    EXPECT_TRUE(prefs.writes[0].keys.count("tv_slot_coins"));
    EXPECT_TRUE(prefs.writes[0].keys.count(Key("_tv_slot_ledger")));
    EXPECT_EQ(prefs.GetInt("tv_slot_coins", -1), 5);
    // Setting the balance from 100000 to 0 counts as a movement too: -100000 + 5 = -99995.
    EXPECT_EQ(SpinLedger::Totals(name).other, -100000 + 5);
}

// Closed with the scene while paying: settled then, or (the account gone first) paid at the next start.
TEST_F(LedgerTest, AMachineClosedMidPaymentIsPaidOnce) {
    {
        LedgerRun run(eval);
        name = run.name;
        run.controls->SetMiniJackPotCount(50);
        // Pays by hand in part and leaves out the settlement, so the run closes with the spin
        // still open.
        ASSERT_TRUE(run.Spin(StopsLineAndJackpot, [&] {
            run.controls->AddMiniJackPot(1);
            run.player->AddCoins(51);  // the jackpot paid, the line coins not yet
        }));
        EXPECT_EQ(run.player->Coins(), 100000 - 1 + 51);
    }
    // The full payment is due once, not on top of the 51 the callback gave: 100060, where paying
    // the jackpot twice would make 100111.
    LedgerRun restarted(eval);
    EXPECT_EQ(restarted.player->Coins(), 100000 - 1 + 10 + 51);
    EXPECT_EQ(restarted.controls->MiniJackPot(), 10);
}

// A balance at the int limit cannot take a win: the spin is refused with the reason, not paid short.
TEST_F(LedgerTest, AWinTheBalanceCannotHoldIsRefusedAndTakesNothing) {
    LedgerRun run(eval);
    name = run.name;
    run.controls->SetMiniJackPotCount(50);
    run.player->SetCoinsCount(INT_MAX - 30);
    run.game.RunFrames(1);
    std::string said;
    auto sub = run.ledger->RefusedEvent.Subscribe([&](const std::string& why) { said = why; });
    // After the bet of 1, the win of 61 would reach INT_MAX + 30.
    EXPECT_FALSE(run.Spin(StopsLineAndJackpot));  // 10 and the mini of 51
    EXPECT_EQ(run.player->Coins(), INT_MAX - 30);
    EXPECT_EQ(prefs.GetInt("tv_slot_coins", 0), INT_MAX - 30);
    EXPECT_FALSE(SpinLedger::LastSpin(name).has_value());
    EXPECT_NE(said.find("at most 2 147 483 647 coins"), std::string::npos) << said;
    // The same balance still takes a loss, so the refusal hangs on what the stops would pay, known
    // before the reels turn.
    EXPECT_TRUE(run.Spin(StopsLoss));
    EXPECT_EQ(run.player->Coins(), INT_MAX - 31);
}

TEST(PayoutForecast, PaysWhatTheStopsShowByTheSpinCycleRules) {
    Machine machine = LedgerMachine();
    WinEvaluator eval(machine);
    // The mini is the jackpot before the spin. Expected progress is 0.5 for a loss, twice the line
    // bet for a paying line, and 0 for the jackpot alone.
    struct Case {
        const char* what;
        std::vector<int> stops;
        int lines, lineBet, mini;
        int coins, jackPotCoins, freeSpins;
        float progress;
        int miniAfter;
    };
    // Stops 0 0 0 0 5 put 1 1 1 1 0 on the middle row and the fifth 1 on the top row: five in the
    // window, but no line. Stops all 5 put the 1s on the top row, which pays only from two lines
    // up.
    const Case cases[] = {
        {"a loss grows the jackpot and adds the loss progress", StopsLoss, 1, 1, 50, 0, 0, 0, 0.5f, 51},
        {"a line and the jackpot", StopsLineAndJackpot, 1, 2, 50, 20, 51, 0, 4.0f, 10},
        {"the jackpot alone adds no progress", {0, 0, 0, 0, 5}, 3, 4, 50, 0, 51, 0, 0.0f, 10},
        {"free spins times the line bet", StopsFreeSpins, 3, 3, 50, 0, 0, 6, 6.0f, 51},
        {"a line not played pays nothing; the window's five 1s do",
         {5, 5, 5, 5, 5},
         1,
         1,
         50,
         0,
         51,
         0,
         0,
         10},
        {"the top line played", {5, 5, 5, 5, 5}, 2, 1, 50, 10, 51, 0, 2.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayoutForecast payout(eval);
        SpinTicket spin;
        spin.stops = c.stops, spin.lineBet = c.lineBet, spin.lines = c.lines;
        const SpinOutcome o = payout.Of(spin, c.mini, 20, 1000);
        EXPECT_EQ(o.coins, c.coins);
        EXPECT_EQ(o.jackPotCoins, c.jackPotCoins);
        EXPECT_EQ(o.jackPotType, c.jackPotCoins > 0 ? JackPotType::Mini : JackPotType::None);
        EXPECT_EQ(o.freeSpins, c.freeSpins);
        EXPECT_EQ(o.levelProgress, c.progress);
        EXPECT_EQ(o.mini, c.miniAfter);
        EXPECT_EQ(o.maxi, 20) << "a jackpot not in use stays";
    }
    // The percent increase is truncated: 10 % of 1000 and 1 % of 150.
    EXPECT_EQ(PayoutForecast::Increase(JackPotIncType::Percent, 1, 1000), 10);
    // 1 % of 150 is 1.5, cut to 1; 1 % of 1000 comes out even at 10.
    EXPECT_EQ(PayoutForecast::Increase(JackPotIncType::Percent, 1, 150), 1);
    // At the int limit the growth stops there, as the spin cycle's does, and the jackpot stays at the limit.
    EXPECT_EQ(PayoutForecast::Increase(JackPotIncType::Percent, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(PayoutForecast::Increase(JackPotIncType::Percent, INT_MIN, INT_MAX), INT_MIN);
    {
        PayoutForecast payout(eval);
        payout.jackPotIncType = JackPotIncType::Percent;
        payout.jackPotIncValue = INT_MAX;
        payout.miniStart = INT_MAX;
        SpinTicket spin;
        spin.stops = StopsLoss, spin.lineBet = 1, spin.lines = 1;
        // The jackpot is 5 below the limit and the increase far larger, so the sum is capped
        // instead of overflowing.
        EXPECT_EQ(payout.Of(spin, INT_MAX - 5, 20, 1000).mini, INT_MAX);
    }
    EXPECT_EQ(PayoutForecast::Increase(JackPotIncType::Const, 7, 150), 7);
}

TEST(LedgerText, ReadsWhatItWroteAndNothingOfDamagedText) {
    SpinRecord r;
    r.number = 7;
    r.time = 1766566800;
    r.spin.stops = {1, 2, 3}, r.spin.holds = {false, true, false};
    r.spin.lineBet = 4, r.spin.lines = 9, r.spin.bet = 36, r.spin.freeSpinsLeft = 2;
    r.pay.coins = 120;
    r.pay.jackPotType = JackPotType::Maxi;
    r.pay.jackPotCoins = 900;
    r.pay.levelProgress = 2.5f;
    r.pay.mini = 11, r.pay.maxi = 20, r.pay.mega = 1003;
    const auto back = LedgerText::ReadRecord(LedgerText::Write(r));
    ASSERT_TRUE(back.has_value());
    // Comparing the texts covers every field that is written, without needing an equality on the
    // record.
    EXPECT_EQ(LedgerText::Write(*back), LedgerText::Write(r));
    EXPECT_TRUE(back->owed.empty()) << "a record of before owed games reads as owing none";
    r.owed = {"chest", "wheel"};
    EXPECT_EQ(LedgerText::ReadRecord(LedgerText::Write(r))->owed, r.owed);
    // Empty, cut short, not an object, fields missing, a number that is text: each gives no record
    // rather than a half-filled one.
    for (const char* bad : {"", "{", "[]", R"({"number":1})", R"({"number":"x","state":"pending"})"})
        EXPECT_FALSE(LedgerText::ReadRecord(bad).has_value()) << bad;
    EXPECT_TRUE(LedgerText::ReadRounds("[{\"time\":1}]").empty());
    // Totals have no empty result to return: unreadable text reads as zero spins.
    EXPECT_EQ(LedgerText::ReadTotals("nonsense").spins, 0);
}

}  // namespace
}  // namespace Tarvo
