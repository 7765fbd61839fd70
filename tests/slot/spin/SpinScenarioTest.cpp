/*
 * Plays scripted visits to the SpinWorld machine and compares what the account and the panel show
 * afterwards with a table of expected values. The parameterised test opens a fresh world, notes
 * the balance and level progress, runs the row's setup, then presses and settles one spin after
 * another before comparing the differences. Setups that must look inside a running spin subscribe
 * to the controller's events and write into file-scope state, which the row's own check reads at
 * the end. A separate test runs the controller's validation on fields set out of range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/IPrefs.h"
#include "screens/SlotGuiController.h"
#include "screens/WarningMessController.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/spin/SpinFixture.h"

namespace Tarvo {
namespace {

using test::SpinWorld;

// One visit to the script machine: what is set up, which segments the presses stop on, and what the
// account and the panel show once everything has settled.
struct Scenario {
    // Also the source of the test's name: its letters and digits are kept, the rest dropped.
    const char* name;
    // Together they make the total bet: 2 lines at line bet 4 cost 8 coins a spin.
    int lines, lineBet;
    // Left empty where the setup starts the spins itself, by auto spin or by RunSlots.
    std::vector<int> presses;  // a segment per press
    // Runs after the opening balance and progress are noted, so whatever it wins, spends or sets
    // counts in the expected changes below.
    std::function<void(SpinWorld&)> setup = {};
    std::int64_t coins = 0;  // balance change
    int freeSpins = 0;       // free spins left
    float progress = 0;      // level progress added
    int winCoins = -1;       // the win display at the end (-1: not looked at)
    std::function<void(SpinWorld&)> check = {};
};

// Remembered from inside a spin by the setups.
struct Seen {
    std::string bigWinCaption;
    // Stay at -1 until the frame of the jackpot payment has been seen.
    int storedAtPayment = -1, shownAtPayment = -1;
    // Not always plain bets: one setup adds -1 when the free games end, another packs the bet and
    // the hold multiplier into one number.
    std::vector<std::int64_t> bets;
    std::vector<std::vector<int>> stops;
};
// At file scope because the event callbacks run long after the setup that made them has returned.
Seen seen;
// Keeps the setups' subscriptions beyond the setup's return, for as long as the spins run.
std::vector<Subscription> watches;

// The texts of the message windows open now.
std::string Messages() {
    // Texts are joined without a separator, so comparing the result with one exact message also
    // proves that no other window with text is open.
    std::string out;
    for (auto* m : SlotGuiController::Instance()->GetComponentsInChildren<WarningMessController>())
        out += m->Message();
    return out;
}

// Records one entry per spin that turns from this call on, so a setup that spins by itself must
// call it first if that spin is to be counted.
void WatchTickets(SpinWorld& w) {
    watches.push_back(w.slot->SpinRotateEvent.Subscribe([](const SpinTicket& t) {
        seen.bets.push_back(t.bet);
        seen.stops.push_back(t.stops);
    }));
}

// Line multipliers multiply each other and apply to the summed pays: (10 + 5) x 2 x 3 x line bet 4
// = 360. Free spins scale the same way: 5 x 2 x line bet 3 = 30. Progress is 2 x lines x line bet
// for a line win and 0.5 for a loss.
const std::vector<Scenario> scenarios = {
    {.name = "two lines paying 10 (x2) and 5 (x3) at line bet 4 credit 360",
     .lines = 2,
     .lineBet = 4,
     .presses = {SpinWorld::TwoLines},
     .coins = 360 - 8,
     .progress = 2 * 2 * 4,
     .winCoins = 360},
    {.name = "a free-spin row of 5 (x2) at line bet 3 adds 30 free spins",
     .lines = 1,
     .lineBet = 3,
     .presses = {SpinWorld::FreeSpins},
     .coins = -3,
     .freeSpins = 30,
     .progress = 2 * 1 * 3},
    {.name = "a losing spin adds 0.5 level progress whatever the bet",
     .lines = 3,
     .lineBet = 7,
     .presses = {SpinWorld::Loss},
     .coins = -21,
     .progress = 0.5f,
     .winCoins = 0},
    {.name = "a win on 2 lines at line bet 5 adds 2 x 2 x 5 = 20 progress",
     .lines = 2,
     .lineBet = 5,
     .presses = {SpinWorld::TwoLines},
     .coins = 450 - 10,
     .progress = 20},
    {.name = "a scatter-only win pays its row x the line bet and adds no progress",
     .lines = 1,
     .lineBet = 2,
     .presses = {SpinWorld::Scatters},
     .coins = 4 - 2,
     .progress = 0,
     .winCoins = 4},
    {.name = "a percent jackpot of start 1000 grows by 10 a spin",
     .lines = 1,
     .lineBet = 1,
     .presses = {SpinWorld::Loss, SpinWorld::Loss},
     .setup =
         [](SpinWorld& w) {
             w.slot->jackPotIncType = JackPotIncType::Percent;
             // The start value and the current count are set separately, so that the jackpot
             // stands at its start when the first spin grows it.
             w.controls->miniStart = 1000;
             w.controls->SetMiniJackPotCount(1000);
         },
     .coins = -2,
     .progress = 1,
     .check = [](SpinWorld& w) { EXPECT_EQ(w.controls->MiniJackPot(), 1020); }},
    {.name = "a percent jackpot of start 150 grows by 1 (1.5 truncated)",
     .lines = 1,
     .lineBet = 1,
     .presses = {SpinWorld::Loss},
     .setup =
         [](SpinWorld& w) {
             w.slot->jackPotIncType = JackPotIncType::Percent;
             w.controls->miniStart = 150;
             w.controls->SetMiniJackPotCount(150);
         },
     .coins = -1,
     .progress = 0.5f,
     .check = [](SpinWorld& w) { EXPECT_EQ(w.controls->MiniJackPot(), 151); }},
    {.name =
         "a jackpot of 5000 won with 40 line coins: 5040 shown and paid, the store reset with the payment",
     .lines = 1,
     .lineBet = 2,
     .presses = {SpinWorld::JackPot},
     .setup =
         [](SpinWorld& w) {
             // No growth during the spin, so the payment is exactly 5000 plus the 40 line coins
             // (10 x 2 at line bet 2).
             w.slot->jackPotIncValue = 0;
             // Switched on before the count is set, as the check expects to find 5000 in the
             // store.
             w.controls->saveData = true;
             w.controls->SetMiniJackPotCount(5000);
             const int before = w.player->Coins();
             // Settle calls this after each frame. The balance is captured by value because the
             // setup has returned by then.
             w.eachFrame = [&w, before] {
                 // Waits for the moment when the bet of 2 is taken and the 5000 paid but the 40
                 // line coins are not yet in. The second condition keeps the first sighting from
                 // being overwritten by later frames.
                 if (w.player->Coins() != before - 2 + 5000 || seen.storedAtPayment >= 0) return;
                 seen.storedAtPayment = Prefs().GetInt(w.controls->Prefix() + "_tv_slot_minijackpot", -1);
                 seen.shownAtPayment = w.controls->MiniJackPot();
             };
         },
     .coins = 5040 - 2,
     .progress = 2 * 1 * 2,
     .winCoins = 5040,
     .check =
         [](SpinWorld& w) {
             // The spin's ledger stores the payment whole when it ends: a kill during the celebration
             // leaves the spin pending with nothing of it paid, and the next start pays it once.
             EXPECT_EQ(seen.storedAtPayment, 5000) << "nothing of the payment stored before the rest of it";
             // The fallback of -1 tells a missing key from a jackpot put back to the machine's
             // start of 10.
             EXPECT_EQ(Prefs().GetInt(w.controls->Prefix() + "_tv_slot_minijackpot", -1), 10)
                 << "reset in the store with the payment";
             EXPECT_EQ(seen.shownAtPayment, 5000) << "the celebration still shows what was paid";
             EXPECT_EQ(w.controls->MiniJackPot(), 10);
         }},
    {.name = "a win of exactly MinWin shows the big-win window with the coins as its caption",
     .lines = 2,
     .lineBet = 4,
     .presses = {SpinWorld::TwoLines},
     .setup =
         [](SpinWorld& w) {
             // Equal to the win of 360, so this tests the boundary itself: a win of exactly this
             // size already counts as big.
             w.player->minWin = 360;
             // The caption is read from inside the spin, since the check runs after everything has
             // settled.
             watches.push_back(w.slot->EndWinCalcEvent.Subscribe([] {
                 for (auto* m :
                      SlotGuiController::Instance()->GetComponentsInChildren<WarningMessController>())
                     seen.bigWinCaption = m->Caption();
             }));
         },
     .coins = 352,
     .progress = 16,
     .check = [](SpinWorld&) { EXPECT_EQ(seen.bigWinCaption, "360"); }},
    {.name = "three free spins take no bet; the fourth press does",
     .lines = 1,
     .lineBet = 5,
     .presses = {SpinWorld::Loss, SpinWorld::Loss, SpinWorld::Loss, SpinWorld::Loss},
     .setup =
         [](SpinWorld& w) {
             // Open has turned automatic play off, so each of the first three presses uses up one
             // free spin and the fourth takes the bet of 5.
             w.controls->SetFreeSpinsCount(3);
             WatchTickets(w);
         },
     .coins = -5,
     .progress = 2,
     .check =
         [](SpinWorld& w) {
             EXPECT_EQ(seen.bets, (std::vector<std::int64_t>{0, 0, 0, 5}));
             EXPECT_FALSE(w.slot->isFreeSpin);
         }},
    {.name = "free spins play themselves one after another when the panel says so, and no bet is taken",
     .lines = 1,
     .lineBet = 5,
     .presses = {SpinWorld::Loss},
     .setup =
         [](SpinWorld& w) {
             // Overrides what Open set: one press now plays all three, giving 3 x 0.5 progress.
             w.controls->autoPlayFreeSpins = true;
             w.controls->SetFreeSpinsCount(3);
             WatchTickets(w);
             // The -1 would show up among the bets, so the exact list of three zeros also proves
             // that this event was not raised.
             watches.push_back(w.slot->EndFreeGamesEvent.Subscribe([] { seen.bets.push_back(-1); }));
         },
     .coins = 0,
     .progress = 1.5f,
     .check =
         [](SpinWorld& w) {
             // three free spins; a series that ends on a losing spin raises no end event (a paying one does)
             EXPECT_EQ(seen.bets, (std::vector<std::int64_t>{0, 0, 0}));
             EXPECT_EQ(w.slot->spinCount, 3u);
         }},
    {.name = "the last auto spin ends auto spinning and nothing follows",
     .lines = 1,
     .lineBet = 1,
     .presses = {},
     .setup =
         [](SpinWorld& w) {
             // No stops are scripted for these spins. They come from the fixture's random source,
             // whose fixed index 6 is the losing segment.
             w.controls->SetAutoSpinsCount(3);
             w.controls->AutoSpin_Click();
         },
     .coins = -3,
     .progress = 1.5f,
     .check =
         [](SpinWorld& w) {
             EXPECT_FALSE(w.controls->Auto());
             EXPECT_EQ(w.slot->spinCount, 3u);
         }},
    {.name = "all reels held: nothing turns and the same window pays again at the hold price",
     .lines = 2,
     .lineBet = 4,
     .presses = {SpinWorld::Loss},  // the holds win over the script
     .setup =
         [](SpinWorld& w) {
             // Subscribed before the first press, so entry 0 is the paying spin and entry 1 the
             // held one.
             WatchTickets(w);
             w.Press(SpinWorld::TwoLines);
             ASSERT_TRUE(w.Settle());
             // Lets all five reels be held at once. The held spin then costs 8 times the bet of 8,
             // which is 64 coins, while progress still grows by 16 as for an unheld win.
             w.HoldButtons()->maxHold = 5;
             for (int r = 0; r < 5; ++r) w.Hold(r);
         },
     .coins = 2 * 360 - 8 - 8 * 8,
     .progress = 32,
     .check =
         [](SpinWorld& w) {
             ASSERT_EQ(seen.stops.size(), 2u);
             EXPECT_EQ(seen.stops[1], seen.stops[0]);
             for (auto& reel : w.slot->slotGroupsBeh) EXPECT_FALSE(reel->IsSpinning());
         }},
    {.name = "held reels do nothing in free spins: every reel turns to its drawn stop and nothing is charged",
     .lines = 2,
     .lineBet = 4,
     .presses = {},
     .setup =
         [](SpinWorld& w) {
             w.Press(SpinWorld::TwoLines);
             ASSERT_TRUE(w.Settle());
             w.Hold(0);
             w.Hold(1);  // two reels on the paying window
             // Subscribed after the paid spin has settled, so the free spins alone are recorded.
             watches.push_back(w.slot->SpinRotateEvent.Subscribe([](const SpinTicket& t) {
                 // Packs two values into one: a free spin with no hold price gives 0 x 100 + 1 =
                 // 1, while a bet of 8 at multiplier 4 would give 804.
                 seen.bets.push_back(t.bet * 100 + t.holdMultiplier);
                 seen.stops.push_back(t.stops);
                 for (bool h : t.holds) EXPECT_FALSE(h);
             }));
             w.controls->autoPlayFreeSpins = true;
             w.controls->SetFreeSpinsCount(3);
             // Starts the series without scripting stops, so the reels land on the drawn index 6,
             // the losing segment.
             w.slot->RunSlots();
         },
     .coins = 360 - 8,  // the paid spin alone: the free spins stop on the drawn losing window
     .progress = 16 + 1.5f,
     .check =
         [](SpinWorld& w) {
             EXPECT_EQ(seen.bets, (std::vector<std::int64_t>{1, 1, 1}));
             EXPECT_EQ(seen.stops,
                       std::vector<std::vector<int>>(3, std::vector<int>(5, 3 * SpinWorld::Loss)));
             EXPECT_EQ(w.controls->HoldMultipler(), 4);  // still held for the next paid spin
         }},
    {.name = "coins below the total bet: a message, auto spinning ends, nothing is taken",
     .lines = 2,
     .lineBet = 10,
     .presses = {},
     .setup =
         [](SpinWorld& w) {
             w.player->SetCoinsCount(100019);  // one spin's 20 coins, then 19
             // The change is measured from the 100000 coins noted before the setup, so ending on
             // 19 gives 19 - 100000.
             w.player->SetCoinsCount(19);
             // The total bet is 2 x 10 = 20, one coin more than the balance.
             w.controls->AutoSpin_Click();
         },
     .coins = 19 - 100000,
     .progress = 0,
     .check =
         [](SpinWorld& w) {
             EXPECT_EQ(Messages(), "You have no money.");
             EXPECT_FALSE(w.controls->Auto());
             EXPECT_EQ(w.slot->spinCount, 0u);
         }},
    {.name = "a win past the coin range is refused before the reels turn: nothing taken, the reason shown",
     .lines = 1,
     .lineBet = 20,
     .presses = {SpinWorld::Huge},
     .coins = 0,
     .freeSpins = 0,
     .progress = 0,
     .winCoins = 0,
     .check =
         [](SpinWorld& w) {
             // The win would be 2 000 000 000 x 2 x line bet 20 = 80 000 000 000 coins, far past
             // the int range.
             EXPECT_NE(Messages().find("at most 2 147 483 647 coins"), std::string::npos) << Messages();
             EXPECT_FALSE(w.slot->slotsRunned);
         }},
    {.name = "jackpots growing by a share of the bet carry the coin's fraction to the next spin",
     .lines = 1,
     .lineBet = 3,
     .presses = {SpinWorld::Loss, SpinWorld::Loss},
     .setup =
         [](SpinWorld& w) {
             w.slot->jackPotIncType = JackPotIncType::Bet;
             // The share is in ten-thousandths: 2500 of a bet of 3 is 0.75 coin.
             w.slot->jackPotIncValue = 2500;  // a quarter of each bet: 0.75 coin a spin
         },
     .coins = -6,
     .progress = 1,
     .check =
         [](SpinWorld& w) {
             EXPECT_EQ(w.controls->MiniJackPot(), 11);  // 10, then 0.75 and 1.5 coins grown
             // The first spin leaves 10 and a part of 7500. The second makes 15000, of which 10000
             // becomes a whole coin and 5000 stays.
             EXPECT_EQ(w.controls->JackPotPart(), 5000);
         }},
    {.name = "a jackpot at the top of the range stays there instead of wrapping",
     .lines = 1,
     .lineBet = 1,
     .presses = {SpinWorld::Loss},
     .setup =
         [](SpinWorld& w) {
             w.slot->jackPotIncValue = 1000;
             // Leaves room for 10 coins, less than the growth of this spin.
             w.controls->SetMiniJackPotCount(INT_MAX - 10);
         },
     .coins = -1,
     .progress = 0.5f,
     .check = [](SpinWorld& w) { EXPECT_EQ(w.controls->MiniJackPot(), INT_MAX); }},
};

class SpinScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(SpinScenario, Plays) {
    const Scenario& s = GetParam();
    // Clears what the previous scenario recorded, as this state is shared by the whole file.
    seen = {};
    SpinWorld w;
    ASSERT_TRUE(w.Open(s.lines, s.lineBet));
    // Noted after Open and before the setup; the expectations are differences from here.
    const int coins = w.player->Coins();
    const float progress = w.player->LevelProgress();
    if (s.setup) s.setup(w);
    for (int segment : s.presses) {
        w.Press(segment);
        // The next press must wait for the wins to be shown, as a press during the show would cut
        // it short.
        ASSERT_TRUE(w.Settle());
    }
    // Needed for rows without presses, whose spins were started by the setup. After a settled
    // press it returns at once.
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(static_cast<std::int64_t>(w.player->Coins()) - coins, s.coins);
    EXPECT_EQ(w.controls->FreeSpins(), s.freeSpins);
    EXPECT_FLOAT_EQ(w.player->LevelProgress() - progress, s.progress);
    if (s.winCoins >= 0) {
        EXPECT_EQ(w.player->WinCoins(), s.winCoins);
    }
    if (s.check) s.check(w);
    // Dropped after the check and while the world still exists, so no callback carries over into
    // the next scenario.
    watches.clear();
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, SpinScenario, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& i) {
                             std::string n;
                             // Test names may hold letters, digits and underscores only. The cast
                             // is needed because isalnum is undefined for negative char values.
                             for (const char* c = i.param.name; *c && n.size() < 60; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             // The index keeps names unique even when two of them match in their
                             // first 60 kept characters.
                             return n + "_" + std::to_string(i.index);
                         });

// The designer's validation, as the jackpot counts and scatter rows come out of it.
TEST(SlotControllerValidate, JackPotCountsRiseAndScatterMultipliersStayPositive) {
    struct Case {
        bool useMini;
        int mini, maxi;
        int wantMaxi;
    };
    // With the mini jackpot on, the maxi count must exceed it: 7 and 5 give 8. With it off, 5
    // stays. From 0 and 0 the mini is raised to 1 first, hence the maxi to 2.
    for (const Case& c : {Case{true, 7, 5, 8}, Case{false, 7, 5, 5}, Case{true, 0, 0, 2}}) {
        HeadlessGame game;
        auto& slot = game.Spawn<SlotController>("Slot", [&](SlotController& s) {
            s.useMiniJacPot = c.useMini;
            s.miniJackPotCount = c.mini;
            s.maxiJackPotCount = c.maxi;
            s.scatterPayTable.resize(2);
            // One row below the allowed minimum and one valid row: the first must become 1, the
            // second must stay 3.
            s.scatterPayTable[0].payMult = 0;
            s.scatterPayTable[1].payMult = 3;
            // Both values lie outside their ranges, one above and one below, and must come back as
            // the nearest limit, 20 and 0.
            s.mainRotateTimeRandomize = 40;
            s.inRotAngle = -3;
        });
        slot.Validate();
        EXPECT_EQ(slot.maxiJackPotCount, c.wantMaxi) << c.useMini << " " << c.mini << " " << c.maxi;
        EXPECT_GE(slot.miniJackPotCount, 1);
        EXPECT_EQ(slot.scatterPayTable[0].payMult, 1);
        EXPECT_EQ(slot.scatterPayTable[1].payMult, 3);
        EXPECT_EQ(slot.mainRotateTimeRandomize, 20);
        EXPECT_EQ(slot.inRotAngle, 0);
    }
}

}  // namespace
}  // namespace Tarvo
