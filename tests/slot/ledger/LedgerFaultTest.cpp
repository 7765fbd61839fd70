#include <gtest/gtest.h>

#include "slot/ledger/LedgerFixture.h"
#include "store/IAPshop.h"

namespace Tarvo {
namespace {

const std::vector<int> FaultStopsWin = {0, 0, 0, 0, 0};   // 10 on the middle line and the mini jackpot
const std::vector<int> FaultStopsFree = {2, 2, 2, 2, 2};  // 2 free spins
const std::vector<int> FaultStopsLoss = {0, 1, 2, 3, 4};

struct LedgerFaults : ::testing::Test {
    Machine machine = LedgerMachine();
    WinEvaluator eval{machine};
    FaultyPrefs prefs;
    std::string name;
    void SetUp() override { SetPrefs(&prefs); }
    void TearDown() override { SetPrefs(nullptr); }

    // What the stored ledger says the balance is: the start, what the settled spins took and paid, the
    // credits of no spin, and the bet of a spin stored pending.
    void ExpectStoredCoinsAgreeWithTheLedger(const char* step) {
        SCOPED_TRACE(step);
        const LedgerTotals t = SpinLedger::Totals(name);
        const auto last = SpinLedger::LastSpin(name);
        const std::int64_t pendingBet = last && !last->settled ? last->spin.bet : 0;
        EXPECT_EQ(prefs.GetInt("tv_slot_coins", 100000),
                  100000 + t.other + t.won + t.jackpot - t.bet - pendingBet);
    }

    struct End {
        int coins = 0;
        LedgerTotals totals;
        int freeSpins = 0;
        bool refusedTookNothing = true;
    };

    // A spin that wins, a purchase, a reward, a spin that wins free spins, a free spin, a prize outside
    // spins; then the next start, where the purchase is delivered again. A refused spin is pressed again,
    // a reward that could not be stored is offered again.
    End Play() {
        End end;
        {
            LedgerRun run(eval);
            name = run.name;
            run.ledger->retrySeconds = 0;
            auto& shop = run.game.CreateObject("Shop").AddComponent<IAPshop>();
            run.controls->SetMiniJackPotCount(50);
            run.game.RunFrames(1);
            ExpectStoredCoinsAgreeWithTheLedger("opened");
            auto spin = [&](const std::vector<int>& stops, const char* step) {
                for (int tries = 0; tries < 3; ++tries) {
                    const int coins = run.player->Coins(), free = run.controls->FreeSpins();
                    if (run.Spin(stops)) break;
                    if (run.player->Coins() != coins || run.controls->FreeSpins() != free)
                        end.refusedTookNothing = false;
                    ExpectStoredCoinsAgreeWithTheLedger("refused");
                }
                run.game.RunFrames(1);
                ExpectStoredCoinsAgreeWithTheLedger(step);
            };
            spin(FaultStopsWin, "a spin that wins");
            shop.OnPurchaseComplete({"500gold", "tx1"});
            run.game.RunFrames(1);
            ExpectStoredCoinsAgreeWithTheLedger("a purchase");
            for (int tries = 0; tries < 3 && run.player->Credit(3000).status != CreditResult::Credited;
                 ++tries)
                run.game.RunFrames(1);
            run.game.RunFrames(1);
            ExpectStoredCoinsAgreeWithTheLedger("a reward");
            spin(FaultStopsFree, "a spin that wins free spins");
            spin(FaultStopsLoss, "a free spin");
            run.player->AddCoins(77);
            run.game.RunFrames(2);
            ExpectStoredCoinsAgreeWithTheLedger("a prize");
        }
        LedgerRun restarted(eval);
        auto& shop = restarted.game.CreateObject("Shop").AddComponent<IAPshop>();
        shop.OnPurchaseComplete({"500gold", "tx1"});
        restarted.game.RunFrames(2);
        ExpectStoredCoinsAgreeWithTheLedger("the next start");
        end.coins = restarted.player->Coins();
        end.totals = SpinLedger::Totals(name);
        end.freeSpins = restarted.controls->FreeSpins();
        EXPECT_EQ(prefs.GetInt("tv_slot_coins", -1), end.coins);
        return end;
    }
};

// Whichever single commit the store refuses, the stored balance agrees with the stored ledger after every
// step, a refused bet takes nothing, and after the next start the game ends where it ends with no fault:
// nothing paid twice, nothing lost.
TEST_F(LedgerFaults, AnyOneFailedCommitPaysNothingTwiceAndLosesNothing) {
    const End clean = Play();
    const int commits = prefs.commits;
    ASSERT_GT(commits, 6);
    EXPECT_EQ(clean.coins, 100000 - 1 + 10 + 51 + 5000 + 3000 - 1 + 77);
    for (int n = 1; n <= commits; ++n) {
        SCOPED_TRACE("commit " + std::to_string(n) + " of " + std::to_string(commits) + " fails");
        prefs.store.DeleteAll();
        prefs.commits = 0;
        prefs.failAt = n;
        const End end = Play();
        EXPECT_TRUE(end.refusedTookNothing);
        EXPECT_EQ(end.coins, clean.coins);
        EXPECT_EQ(end.freeSpins, clean.freeSpins);
        EXPECT_EQ(end.totals.spins, clean.totals.spins);
        EXPECT_EQ(end.totals.bet, clean.totals.bet);
        EXPECT_EQ(end.totals.won, clean.totals.won);
        EXPECT_EQ(end.totals.jackpot, clean.totals.jackpot);
        EXPECT_EQ(end.totals.other, clean.totals.other);
    }
}

}  // namespace
}  // namespace Tarvo
