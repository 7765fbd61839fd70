/*
 * Checks the search for wins in a window of symbols and the totals drawn from it. Build lays tiles
 * over the probes and hands the controller a Machine with its pay tables through InitCalc.
 * SearchWinSymbols then leaves its results on the lines and in the scatter and jackpot lists,
 * where HasAnyWinn and the getters read them, so the search has to come first. The methods ending
 * in Calc work in the same order, but from the ids stored in the probes instead of the tiles.
 */
#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "slot/controls/ControlsFixture.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/WinController.h"

namespace Tarvo {
namespace {

// A 5 x 3 window whose tiles show the ids given row by row (top row first), two lines (middle and top)
// over the fixture's probes, and a machine paying 3, 4 and 5 of symbol 0 from reel 1, three scatters
// (id 7) and the mini jackpot for four of id 8.
class WinSearch : public ::testing::Test {
protected:
    void Build(const std::vector<std::vector<int>>& rows) {
        f.Build(2);
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r) {
                GameObject& go = f.game.CreateObject("Tile");
                // Probes are indexed by reel and then row, while the ids in rows come by row and
                // then reel. Each tile sits right on its probe, so the probe meets that tile's
                // collider.
                go.transform().SetPosition(f.machine->probes[r][row]->transform().position());
                go.AddComponent<BoxCollider2D>().size = {1.5f, 1.5f};
                auto& s = go.AddComponent<SlotSymbol>();
                s.IconID = rows[row][r];
            }
        for (int i = 0; i < 2; ++i) {
            LineBehavior& line = *f.lines->Lines()[i];
            for (int r = 0; r < 5; ++r) line.rayCasters.push_back(f.machine->probes[r][i == 0 ? 1 : 0]);
            line.Select(false, 0);
        }
        Machine m;
        for (int s = 0; s < 9; ++s) m.slotIcons.push_back({"s" + std::to_string(s), "", "", true});
        for (int r = 0; r < 5; ++r) m.reels.push_back({{0, 1, 2, 3, 4, 5, 6, 7, 8}, 3});
        for (int k = 3; k <= 5; ++k) {
            // Positions left at -1 accept whatever symbol is there: for k = 3 the pattern is 0, 0,
            // 0, -1, -1 and it pays 30.
            std::vector<int> line(5, -1);
            for (int i = 0; i < k; ++i) line[i] = 0;
            PayLine p(line, k * 10, 0);
            p.payMult = k == 3 ? 2 : 3;
            m.payTable.push_back(p);
            // Kept in step with payTable: the event at an index belongs to the pay line at the
            // same index.
            m.payTableEvents.push_back(k == 5 ? "bonus" : "");
        }
        m.useScatter = true;
        m.scatter_id = 7;
        ScatterPay three;
        three.pay = 5;
        three.freeSpins = 10;
        m.scatterPayTable = {three};
        m.scatterPayEvents = {""};
        m.useMiniJacPot = true;
        m.miniJackPotCount = 4;
        m.jp_symbol_id = 8;
        m.payLines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
        // Comes after the pay table entries have been filled in and before InitCalc receives the
        // machine.
        m.CreateFullPaytable();
        win = &f.game.Spawn<WinController>("Win");
        win->linesController = f.lines;
        win->slot = f.machine;
        win->InitCalc(m);
        f.game.RunFrames(1);
    }

    ControlsFixture f;
    WinController* win = nullptr;
};

TEST_F(WinSearch, FindsLinesScattersAndTheJackpotAndAddsThemUp) {
    Build({{0, 0, 0, 1, 8},    // top: three of 0 (pays 30, x2)
           {0, 0, 0, 0, 0},    // middle: five of 0 (pays 50, x3, event "bonus")
           {7, 8, 7, 8, 7}});  // bottom: three scatters, a fourth jackpot symbol above
    win->SearchWinSymbols();
    bool lines = false, scatter = false;
    JackPotType jackpot = JackPotType::None;
    EXPECT_TRUE(win->HasAnyWinn(lines, scatter, jackpot));
    EXPECT_TRUE(lines);
    EXPECT_TRUE(scatter);
    // Id 8 shows once in the top row and twice in the bottom one, one short of miniJackPotCount.
    EXPECT_EQ(jackpot, JackPotType::None);  // three of id 8
    // Five of symbol 0 also fit the patterns for three and four, but the line is paid once, with
    // the 50 for five.
    EXPECT_EQ(f.lines->Lines()[0]->WonCoins(), 50);
    EXPECT_EQ(f.lines->Lines()[0]->win->Symbols().size(), 5u);
    EXPECT_EQ(f.lines->Lines()[1]->WonCoins(), 30);
    EXPECT_EQ(f.lines->Lines()[1]->win->Symbols().size(), 3u);
    EXPECT_EQ(win->scatterWinSymbols.size(), 3u);
    EXPECT_EQ(win->GetWinCoins(), 50 + 30 + 5);
    EXPECT_EQ(win->GetWinSpins(), 10);
    // The 3 of the middle line times the 2 of the top line.
    EXPECT_EQ(win->GetPayMultiplier(), 6);
    EXPECT_EQ(win->GetWinLinesCount(), 2);
    std::vector<std::string> events;
    auto sub = win->LineEvent.Subscribe([&](const std::string& e) { events.push_back(e); });
    win->StartLineEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"bonus"}));
}

TEST_F(WinSearch, UnselectedLinesWinNothingAndFourOfTheJackpotSymbolWinTheMini) {
    Build({{8, 8, 1, 2, 3}, {0, 0, 0, 4, 5}, {8, 1, 8, 2, 3}});
    // The middle row begins with three of symbol 0 and would pay 30, so the line has to be
    // deselected for no line to win.
    f.lines->Lines()[0]->DeSelect();
    win->SearchWinSymbols();
    // Both flags start as true, so the call must write false to them and not just leave them
    // alone.
    bool lines = true, scatter = true;
    JackPotType jackpot = JackPotType::None;
    EXPECT_TRUE(win->HasAnyWinn(lines, scatter, jackpot));
    EXPECT_FALSE(lines);
    EXPECT_FALSE(scatter);
    // The mini jackpot needs no pay line: two of id 8 in the top row and two in the bottom row
    // make the four. It adds nothing to GetWinCoins.
    EXPECT_EQ(jackpot, JackPotType::Mini);
    EXPECT_EQ(win->jackPotWinSymbols.size(), 4u);
    EXPECT_EQ(win->GetWinCoins(), 0);
    win->ResetLineWinning();
    EXPECT_TRUE(win->jackPotWinSymbols.empty());
}

TEST_F(WinSearch, StatisticsTwinsReadTheProbesSimulatedIds) {
    // The tiles show nothing but symbol 1, which pays nothing, so the wins below can only come
    // from the probes' ids.
    Build({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}});
    for (int r = 0; r < 5; ++r) {
        f.machine->probes[r][0]->ID = 1;
        f.machine->probes[r][1]->ID = 0;  // the middle row: five of 0
        // Reels 0, 2 and 4 get the scatter, which makes exactly the three that pay 5 coins and 10
        // spins.
        f.machine->probes[r][2]->ID = r % 2 == 0 ? 7 : 1;
    }
    win->SearchWinCalc();
    EXPECT_EQ(win->GetWinLinesCountCalc(), 1);
    EXPECT_EQ(win->GetLineWinCoinsCalc(), 50);
    EXPECT_EQ(win->GetLinePayMultiplierCalc(), 3);
    EXPECT_EQ(win->GetScatterWinCoinsCalc(), 5);
    EXPECT_EQ(win->GetScatterWinSpinsCalc(), 10);
}

}  // namespace
}  // namespace Tarvo
