/*
 * Checks the arithmetic and state of the betting panel: line bet, lines, holds, spin counters,
 * jackpots, labels and the hold-to-auto spin button. Tests that need a panel build their own
 * ControlsFixture, which supplies the controls, the player's coins, the hold buttons and a machine
 * that counts spin presses. A setter or a click changes the state, and the test then reads the
 * getters, the raised events or the label texts. The total bet links most of it: line bet times
 * selected lines times the hold multiplier. State carries over from statement to statement within
 * a test, so the order of the calls matters.
 */
#include "slot/controls/SlotControls.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/prefs/MemoryPrefs.h"
#include "slot/controls/SpinButtonBehavior.h"

namespace Tarvo {
namespace {

// Every setter clamps, and only a real change is announced (line bet and lines, both ends).
TEST(SlotControls, ClampsAndAnnouncesOnlyChanges) {
    // The three subscriptions write into one list, so the check covers the order of events as well
    // as their values: a bet or lines change is announced before the new total.
    ControlsFixture f;
    f.Build(20);
    SlotControls& c = *f.controls;
    std::vector<std::string> events;
    auto s1 = c.ChangeLineBetEvent.Subscribe([&](int v) { events.push_back("bet " + std::to_string(v)); });
    auto s2 = c.ChangeSelectedLinesEvent.Subscribe(
        [&](int v, bool burn) { events.push_back("lines " + std::to_string(v) + (burn ? " burn" : "")); });
    auto s3 = c.ChangeTotalBetEvent.Subscribe([&](int v) { events.push_back("total " + std::to_string(v)); });

    // The rows are steps of one sequence, not separate cases: each starts from the bet and lines
    // the row before it left. "bet -" gives 19 only because the earlier rows left the bet at 20,
    // so moving or inserting a row changes the figures expected after it.
    struct Case {
        const char* what;
        void (*act)(SlotControls&);
        int lineBet, lines;
        std::vector<std::string> raised;
    } cases[] = {
        {"bet 0 gives 1, unchanged", [](SlotControls& s) { s.SetLineBet(0); }, 1, 1, {}},
        {"bet 25 gives the max", [](SlotControls& s) { s.SetLineBet(25); }, 20, 1, {"bet 20", "total 20"}},
        {"the same bet again", [](SlotControls& s) { s.SetLineBet(20); }, 20, 1, {}},
        {"bet + at the max", [](SlotControls& s) { s.LineBetPlus_Click(); }, 20, 1, {}},
        {"bet +INT_MAX saturates", [](SlotControls& s) { s.AddLineBet(INT_MAX); }, 20, 1, {}},
        {"bet -", [](SlotControls& s) { s.LineBetMinus_Click(); }, 19, 1, {"bet 19", "total 19"}},
        {"bet INT_MIN", [](SlotControls& s) { s.AddLineBet(INT_MIN); }, 1, 1, {"bet 1", "total 1"}},
        {"lines - at 1", [](SlotControls& s) { s.LinesMinus_Click(); }, 1, 1, {}},
        {"lines +", [](SlotControls& s) { s.LinesPlus_Click(); }, 1, 2, {"lines 2 burn", "total 2"}},
        {"lines 0 gives 1",
         [](SlotControls& s) { s.SetSelectedLinesCount(0, false); },
         1,
         1,
         {"lines 1", "total 1"}},
        {"lines 25 gives 20",
         [](SlotControls& s) { s.SetSelectedLinesCount(25, true); },
         1,
         20,
         {"lines 20 burn", "total 20"}},
        {"lines + at 20", [](SlotControls& s) { s.LinesPlus_Click(); }, 1, 20, {}},
        {"max bet", [](SlotControls& s) { s.MaxBet_Click(); }, 20, 20, {"bet 20", "total 400"}},
        {"lines - stops at the machine's fewest",
         [](SlotControls& s) {
             // The line count is already 20 here, so both calls are held at the new minimum,
             // nothing changes and no event is raised.
             s.minLines = 20;
             s.LinesMinus_Click();
             s.SetSelectedLinesCount(1, false);
         },
         20,
         20,
         {}},
        {"fewest lines past the lines: all of them",
         [](SlotControls& s) {
             // The minimum is itself limited by the pay lines that exist: a request for 3 is
             // raised towards 99 but ends at 20.
             s.minLines = 99;
             s.SetSelectedLinesCount(3, false);
         },
         20,
         20,
         {}},
    };
    for (auto& k : cases) {
        events.clear();
        k.act(c);
        EXPECT_EQ(c.LineBet(), k.lineBet) << k.what;
        EXPECT_EQ(c.SelectedLinesCount(), k.lines) << k.what;
        EXPECT_EQ(events, k.raised) << k.what;
    }
}

// Adding to a counter that is already at INT_MAX must leave it there; a plain int addition would
// overflow, which is undefined behaviour. The mega jackpot gets there in one step, since it
// already holds its start amount when INT_MAX is added.
TEST(SlotControls, SaturatingShortcuts) {
    ControlsFixture f;
    f.Build(5);
    SlotControls& c = *f.controls;
    c.SetAutoSpinsCount(INT_MAX);
    c.AutoSpinPlus_Click();
    EXPECT_EQ(c.AutoSpinCount(), INT_MAX);
    c.AddFreeSpins(INT_MAX);
    c.AddFreeSpins(5);
    EXPECT_EQ(c.FreeSpins(), INT_MAX);
    c.AddMegaJackPot(INT_MAX);
    EXPECT_EQ(c.MegaJackPot(), INT_MAX);
    // The counter is a separate value from the auto spins count set above, with its own setter and
    // increment.
    c.SetAutoSpinsCounter(INT_MAX);
    c.IncAutoSpinsCounter();
    EXPECT_EQ(c.AutoSpinsCounter(), INT_MAX);
}

// 5 x 10 lines: one hold doubles, two quadruple, a third releases the first and stays at two.
TEST(SlotControls, HoldMultipliesTheTotalBet) {
    ControlsFixture f;
    f.Build(20);
    SlotControls& c = *f.controls;
    c.SetLineBet(5);
    c.SetSelectedLinesCount(10, false);
    // The total is read inside the handler, so it must already be up to date when the multiplier
    // event is raised. The third click swaps one hold for another: the multiplier stays at 4, yet
    // the event is still raised, hence 200 twice.
    std::vector<int> totals;
    auto s = f.hold->ChangeBetMultiplierEvent.Subscribe(
        [&](int) { totals.push_back(static_cast<int>(c.TotalBet())); });
    EXPECT_EQ(c.TotalBet(), 50);
    f.ClickHold(0);
    EXPECT_EQ(c.TotalBet(), 100);
    f.ClickHold(2);
    EXPECT_EQ(c.TotalBet(), 200);
    f.ClickHold(4);
    EXPECT_EQ(c.TotalBet(), 200);
    EXPECT_FALSE(f.holdButtons[0]->Pressed);
    EXPECT_EQ(f.hold->GetHoldReels(), (std::vector<bool>{false, false, true, false, true}));
    f.ClickHold(2);
    EXPECT_EQ(c.TotalBet(), 100);
    EXPECT_EQ(totals, (std::vector<int>{100, 200, 200, 100}));
}

// Holding buttons that do not match the reels would charge for reels that spin anyway.
TEST(SlotControls, HoldThatCannotActChargesNothingExtra) {
    ControlsFixture f;
    f.Build(10, 5, 3);
    f.controls->SetLineBet(5);
    f.ClickHold(0);
    // With the multiplier at 1 the total is only 5 x 1 line, although a hold button was clicked.
    EXPECT_EQ(f.controls->HoldMultipler(), 1);
    EXPECT_EQ(f.controls->TotalBet(), 5);
    f.hold->gameObject().SetActive(false);
    EXPECT_FALSE(f.controls->UseHold());
}

TEST(SlotControls, ApplyBetChargesOnlyWhatThePlayerHas) {
    ControlsFixture f;
    f.Build(20);
    SlotControls& c = *f.controls;
    c.SetLineBet(5);
    c.SetSelectedLinesCount(10, false);
    // Exactly the price, 5 x 10 = 50: a balance equal to the bet is enough. The second call finds
    // 0 coins, returns false and takes nothing.
    f.player->SetCoinsCount(50);
    EXPECT_TRUE(c.ApplyBet());
    EXPECT_EQ(f.player->Coins(), 0);
    EXPECT_FALSE(c.ApplyBet());
    EXPECT_EQ(f.player->Coins(), 0);

    // A total past the int range once wrapped negative and credited coins.
    c.maxLineBet = INT_MAX;
    // The limit is lifted first, or the bet would be clamped. The total is 536870911 x 20 lines x
    // 4 for two holds = 42949672880, which cut to 32 bits would read -80.
    c.SetLineBet(INT_MAX / 4);
    c.SetSelectedLinesCount(20, false);
    f.ClickHold(0);
    f.ClickHold(1);
    EXPECT_GT(c.TotalBet(), INT_MAX);
    f.player->SetCoinsCount(INT_MAX);
    EXPECT_FALSE(c.ApplyBet());
    EXPECT_EQ(f.player->Coins(), INT_MAX);
}

// Without pay lines the usual minimum of one line gives way to zero, so the total is zero too.
TEST(SlotControls, NoPayLinesSelectsNothing) {
    ControlsFixture f;
    f.Build(0);
    f.controls->SetSelectedLinesCount(5, true);
    f.controls->LinesPlus_Click();
    EXPECT_EQ(f.controls->SelectedLinesCount(), 0);
    EXPECT_FALSE(f.controls->AnyLineSelected());
    EXPECT_EQ(f.controls->TotalBet(), 0);
}

TEST(SlotControls, JackpotsKeepTheirStartAndPersistUnderTheScene) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    {
        // The inner block destroys the fixture while the preferences are still installed.
        ControlsFixture f;
        f.Build(5);
        // Stored after Build, so 77 can only come in through the explicit load below, once
        // saveData is on.
        prefs.SetInt(SceneManager::GetActiveScene().name() + "_tv_slot_maxijackpot", 77);
        SlotControls& c = *f.controls;
        EXPECT_EQ(c.MiniJackPot(), 10);  // saveData off: the stored value is not read
        c.saveData = true;
        c.LoadMaxiJackPot();
        EXPECT_EQ(c.MaxiJackPot(), 77);
        // The start amount is a floor: 3 leaves the mini jackpot at 10 and 500 leaves the mega at
        // 1000, while 1500 is accepted and saved.
        c.SetMiniJackPotCount(3);
        EXPECT_EQ(c.MiniJackPot(), 10);
        c.SetJackPotCount(500, JackPotType::Mega);
        EXPECT_EQ(c.GetJackPotCoins(JackPotType::Mega), 1000);
        c.SetJackPotCount(1500, JackPotType::Mega);
        c.SetJackPotCount(5, JackPotType::None);
        EXPECT_EQ(c.GetJackPotCoins(JackPotType::None), 0);
        c.AutoSpinPlus_Click();
        std::string prefix = SceneManager::GetActiveScene().name();
        EXPECT_EQ(prefs.GetInt(prefix + "_tv_slot_megajackpot", 0), 1500);
        EXPECT_EQ(prefs.GetInt(prefix + "_tv_slot_autospins", 0), 2);
    }
    // Detaches the local prefs object before it goes out of scope. The checks above are EXPECTs,
    // which do not return early, so this line is reached.
    SetPrefs(nullptr);
}

TEST(SlotControls, LabelsFollowTheState) {
    ControlsFixture f;
    f.Build(20);
    SlotControls& c = *f.controls;
    EXPECT_EQ(c.InfoText->text, "Click to SPIN to start!");
    EXPECT_EQ(c.MegaJackpotAmountText->text, "1 000");
    EXPECT_EQ(c.WinAmountText->text, "0");
    EXPECT_EQ(c.FreeSpinText->text, "");
    c.AddFreeSpins(3);
    EXPECT_EQ(c.FreeSpinText->text, "Free");
    EXPECT_EQ(c.FreeSpinCountText->text, "3");
    EXPECT_TRUE(c.ApllyFreeSpin());
    EXPECT_EQ(c.FreeSpinCountText->text, "2");
    c.SetSelectedLinesCount(3, false);
    c.SetLineBet(7);
    EXPECT_EQ(c.TotalBetSumText->text, "21");
    f.ClickHold(1);  // the multiplier refreshes the total
    EXPECT_EQ(c.TotalBetSumText->text, "42");
    // With 3 lines and one hold the total would be 2147483647 x 3 x 2 = 12884901882, far beyond
    // what an int can hold.
    c.maxLineBet = INT_MAX;
    c.SetLineBet(INT_MAX);
    EXPECT_EQ(c.TotalBetSumText->text, std::to_string(INT_MAX));  // saturated, never negative
}

// A win counts up at 100 coins a second, in 0.5 to 2 seconds; the reset to 0 shows at once.
TEST(SlotControls, WinCountsUp) {
    // The two times bracket the end of each count. 1000 coins would need 10 s and are cut to 2 s;
    // 30 coins would need 0.3 s and are stretched to 0.5 s, so a check at 0.35 s fails if the
    // minimum is lost.
    struct Case {
        int win;
        float notYet, done;
        const char* shown;
    } cases[] = {{1000, 1.8f, 2.2f, "1 000"}, {30, 0.35f, 0.6f, "30"}};
    for (auto k : cases) {
        ControlsFixture f;
        f.Build(5);
        f.player->SetWinCoinsCount(k.win);
        f.game.RunFor(k.notYet);
        EXPECT_NE(f.controls->WinAmountText->text, k.shown) << k.win;
        f.game.RunFor(k.done - k.notYet);
        EXPECT_EQ(f.controls->WinAmountText->text, k.shown) << k.win;
        EXPECT_EQ(f.controls->InfoText->text, k.shown) << k.win;
        f.player->SetWinCoinsCount(0);
        f.game.RunFrames(1);
        EXPECT_EQ(f.controls->WinAmountText->text, "0") << k.win;
    }
}

// The celebration goes under the jackpot display; a cancel takes one away, mega first.
TEST(SlotControls, JackpotCelebrations) {
    ControlsFixture f;
    f.Build(5);
    SlotControls& c = *f.controls;
    GameObject& display = f.game.CreateObject("Jackpot display");
    c.jackPotController = &display.transform();
    c.megaJackPotWinPrefab = Template::FromJson("MegaWin", {{"name", "MegaWin"}});
    c.miniJackPotWinPrefab = Template::FromJson("MiniWin", {{"name", "MiniWin"}});
    c.JPWinShow(1000, JackPotType::Mini);
    c.JPWinShow(5000, JackPotType::Mega);
    c.JPWinShow(5, JackPotType::Maxi);  // no template: nothing
    ASSERT_EQ(display.children().size(), 2u);
    c.JPWinCancel();
    f.game.RunFrames(1);
    // An ASSERT, because the next line indexes the list and must not run on an empty one. Removing
    // the oldest first would have left MegaWin.
    ASSERT_EQ(display.children().size(), 1u);
    EXPECT_EQ(display.children()[0]->name, "MiniWin");
}

TEST(SlotControls, MoneyName) {
    EXPECT_EQ(SlotControls::GetMoneyName(0), "coin");
    EXPECT_EQ(SlotControls::GetMoneyName(1), "coin");
    EXPECT_EQ(SlotControls::GetMoneyName(2), "coins");
}

// The spin button at the game's fixed step: 1.9 s spins once; 2.1 s starts auto and its release does not
// spin; a press in auto ends auto, and its release spins nothing (a press meant to stop takes no bet); the
// next release spins again.
TEST(SpinButton, HoldToAuto) {
    ControlsFixture f;
    f.Build(5);
    SlotControls& c = *f.controls;
    // The button is wired to its controls before the batch ends.
    f.game.world().BeginBatch();
    GameObject& go = f.game.CreateObject("Spin");
    go.AddComponent<SceneButton>();
    auto& spin = go.AddComponent<SpinButtonBehavior>();
    spin.slotControls = &c;
    f.game.world().EndBatch();
    // The button itself only raises events; these handlers turn a click into a spin and the auto
    // request into starting or ending the series. The press counts below are running totals.
    auto sub1 = spin.ClickEvent.Subscribe([&] { c.Spin_Click(); });
    auto sub2 =
        spin.TrySetAutoEvent.Subscribe([&](bool on) { on ? c.AutoSpin_Click() : c.ResetAutoSpinsMode(); });
    f.game.RunFrames(1);

    spin.OnPointerDown();
    f.game.RunFor(1.9f);
    spin.OnPointerUp();
    EXPECT_EQ(f.machine->presses, 1);
    EXPECT_FALSE(c.Auto());

    spin.OnPointerDown();
    f.game.RunFor(2.1f);
    EXPECT_TRUE(c.Auto());
    EXPECT_EQ(f.machine->presses, 2);  // the series' first spin
    spin.OnPointerUp();
    EXPECT_EQ(f.machine->presses, 2);

    // Auto ends on the press itself, not on the release. The release that follows is swallowed,
    // and only that one: the next press and release bring the count to 3.
    spin.OnPointerDown();
    EXPECT_FALSE(c.Auto());
    spin.OnPointerUp();
    EXPECT_EQ(f.machine->presses, 2);
    spin.OnPointerDown();
    spin.OnPointerUp();
    EXPECT_EQ(f.machine->presses, 3);

    // sliding off cancels the hold
    spin.OnPointerDown();
    // 0.5 s before the exit and 2.0 s after it add up to more than the hold time, so a timer left
    // running would have started auto.
    f.game.RunFor(0.5f);
    spin.OnPointerExit();
    f.game.RunFor(2.0f);
    EXPECT_FALSE(c.Auto());
}

}  // namespace
}  // namespace Tarvo
