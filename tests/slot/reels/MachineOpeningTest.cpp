#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SceneShot.h"
#include "platform/system/Random.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

class MachineOpening : public SeededSceneShot {
protected:
    MachineOpening() : SeededSceneShot(4) {}
};

// Gem Cavern opens on the window its machine file names: one that pays nothing and shows fewer gold coins
// than any jackpot asks (15 of them looked like the mega jackpot's picture on every visit).
TEST_F(MachineOpening, GemCavernOpensOnAWindowThatPaysNothingWithFewGoldCoins) {
    ASSERT_NO_FATAL_FAILURE(LoadScene("gem_cavern"));
    game.RunFrames(2);
    Shoot("gem_cavern-opening");
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    ASSERT_TRUE(slot && slot->Ready());
    const Machine& m = slot->PlayedMachine();
    int coin = -1;
    for (int i = 0; i < m.SymbolsCount(); ++i)
        if (m.slotIcons[i].name == "coin_gold") coin = i;
    ASSERT_GE(coin, 0);
    // What the reels show, read off their probes, reel by reel, top row first.
    std::vector<int> shown;
    for (int r = 0; r < slot->ReelsCount(); ++r)
        for (RayCaster* p : slot->ReelProbes(r)) {
            SlotSymbol* s = p->GetSymbol();
            ASSERT_TRUE(s);
            shown.push_back(s->IconID);
        }
    int coins = 0;
    for (int id : shown) coins += id == coin;
    EXPECT_LT(coins, 9);
    EXPECT_LT(coins, m.miniJackPotCount);
    const WinEvaluator eval(m);
    ASSERT_EQ(static_cast<int>(shown.size()), eval.CellsCount());
    SpinResult r;
    eval.Search(shown, static_cast<int>(m.payLines.size()), r);
    EXPECT_FALSE(r.HasAnyWinn());
    for (int reel = 0; reel < slot->ReelsCount(); ++reel)
        EXPECT_EQ(slot->slotGroupsBeh[reel]->CurrOrderPosition(), m.reels[reel].startStop) << reel;
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

// Lucky Sevens' line tabs sit beside a row their line crosses, on the reel next to them (tab 1 by the
// middle row: line 1 is the middle row).
TEST_F(MachineOpening, LuckySevensLineTabsSitBesideTheirLines) {
    ASSERT_NO_FATAL_FAILURE(LoadScene("lucky_sevens", false));
    game.RunFrames(2);
    auto* lines = game.world().Find("Lines")->GetComponent<LinesController>();
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->LinesCount(), 5);
    for (auto& line : lines->Lines()) {
        SCOPED_TRACE(line->gameObject().name);
        Transform* tab = line->transform().Find("Tab");
        ASSERT_TRUE(tab);
        const Vector3 at = tab->position();
        // The probe of the reel on the tab's side.
        RayCaster* probe = (at.x < 0 ? line->rayCasters.front() : line->rayCasters.back()).get();
        ASSERT_TRUE(probe);
        EXPECT_NEAR(at.y, probe->transform().position().y, 0.2f);
    }
}

}  // namespace
}  // namespace Tarvo

#include "platform/system/Format.h"
#include "screens/SlotGuiController.h"
#include "screens/WarningMessController.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/SpinLedger.h"

namespace Tarvo {
namespace {

// A spin left pending (the game stopped mid-spin) is paid at the next start, and the player is told why
// coins came in: a window over the machine says what that spin paid.
TEST_F(MachineOpening, ARecoveredSpinSaysWhatItPaid) {
    SpinRecord pending;
    pending.number = 7;
    pending.time = 1700000000;
    pending.spin.machine = "gem_cavern";
    pending.spin.spin = 1;
    pending.spin.stops = {8, 27, 13, 16, 2};
    pending.spin.holds = std::vector<bool>(5, false);
    pending.spin.lineBet = 2;
    pending.spin.lines = 20;
    pending.spin.bet = 40;
    pending.pay.coins = 1250;
    prefs.SetString(SpinLedger::SpinKey("gem_cavern"), LedgerText::Write(pending));
    ASSERT_NO_FATAL_FAILURE(LoadScene("gem_cavern"));
    WarningMessController* window = nullptr;
    for (int i = 0; i < 140 && !window; ++i) {
        game.RunFrames(1);
        if (SlotGuiController* gui = SlotGuiController::Instance())
            for (auto& w : gui->GetAllPopUps())
                if (auto* m = dynamic_cast<WarningMessController*>(w.get());
                    m && m->gameObject().activeInHierarchy())
                    window = m;
    }
    ASSERT_TRUE(window) << "a window tells the player";
    EXPECT_EQ(window->Message(), "Your last spin was paid: " + Format::Coins(1250) + " coins.");
    game.RunFrames(20);
    Shoot("gem_cavern-recovered");
    EXPECT_TRUE(window->gameObject().activeInHierarchy()) << "it stays long enough to read";
}

}  // namespace
}  // namespace Tarvo

#include "platform/ui/Image.h"
#include "slot/controls/SlotMenuController.h"
#include "slot/ledger/HistoryWindow.h"

namespace Tarvo {
namespace {

// The history pictures the symbols each round's reels stopped on, not the strip positions ("10 0 15").
TEST_F(MachineOpening, TheHistoryShowsTheSymbolsTheReelsStoppedOn) {
    SpinRound round;
    round.time = 1'798'113'600;
    round.stops = {8, 27, 13, 16, 2};
    round.bet = 20;
    round.lineBet = 1;
    round.lines = 20;
    round.win = 40;
    prefs.SetString(SpinLedger::HistoryKey("gem_cavern"), LedgerText::Write(std::vector<SpinRound>{round}));
    ASSERT_NO_FATAL_FAILURE(LoadScene("gem_cavern"));
    game.RunFrames(2);
    auto* menu = game.world().FindObjectOfType<SlotMenuController>(true);
    ASSERT_TRUE(menu);
    menu->History_Click();
    game.RunFrames(30);
    auto* window = game.world().FindObjectOfType<HistoryWindow>();
    ASSERT_TRUE(window);
    Shoot("gem_cavern-history");
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    const std::vector<int> ids = HistoryWindow::SymbolsAtStops(slot->PlayedMachine(), round.stops);
    ASSERT_EQ(ids.size(), 5u);
    // The bottom row of the opening window (stops 8 27 13 16 2), reel by reel.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(ids[r], slot->slotGroupsBeh[r]->CurrOrderPosition() == round.stops[r]
                              ? slot->ReelProbes(r).back()->GetSymbol()->IconID
                              : -2)
            << r;
    EXPECT_EQ(window->stopsTexts[0]->text, "");
    Transform* symbols = window->stopsTexts[0]->transform().Find("Symbols");
    ASSERT_TRUE(symbols && symbols->gameObject().activeInHierarchy());
    std::vector<Image*> pictures = symbols->gameObject().GetComponentsInChildren<Image>();
    ASSERT_EQ(pictures.size(), 5u);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(pictures[r]->sprite, slot->slotIcons[ids[r]].iconSprite) << r;
    // A row without a round shows nothing.
    EXPECT_EQ(window->stopsTexts[1]->text, "");
    Transform* none = window->stopsTexts[1]->transform().Find("Symbols");
    EXPECT_TRUE(!none || !none->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tarvo
