#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SceneShot.h"
#include "platform/system/Random.h"
#include "slot/controls/SlotControls.h"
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

class OpeningWindow : public MachineOpening, public ::testing::WithParamInterface<const char*> {};

// A machine opens on the window its machine file names: one that pays nothing, that no symbol fills (Cosmic
// Ways once opened on a wall of stars), and with fewer jackpot symbols than a jackpot asks (Gem Cavern's
// 15 gold coins looked like the mega jackpot's picture on every visit).
TEST_P(OpeningWindow, PaysNothingAndNoSymbolFillsIt) {
    const std::string scene = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadScene(scene));
    game.RunFrames(2);
    Shoot(scene + "-opening");
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    ASSERT_TRUE(slot && slot->Ready());
    const Machine& m = slot->PlayedMachine();
    // What the reels show, read off their probes, reel by reel, top row first.
    std::vector<int> shown;
    for (int r = 0; r < slot->ReelsCount(); ++r)
        for (RayCaster* p : slot->ReelProbes(r)) {
            SlotSymbol* s = p->GetSymbol();
            ASSERT_TRUE(s);
            shown.push_back(s->IconID);
        }
    std::vector<int> cells(static_cast<size_t>(m.SymbolsCount()));
    for (int id : shown) ++cells[static_cast<size_t>(id)];
    for (int id = 0; id < m.SymbolsCount(); ++id) {
        EXPECT_LE(cells[static_cast<size_t>(id)], 4) << m.slotIcons[id].name;
        if (m.useMiniJacPot && (m.jp_symbol_id < 0 || id == m.jp_symbol_id)) {
            EXPECT_LT(cells[static_cast<size_t>(id)], m.miniJackPotCount) << m.slotIcons[id].name;
        }
    }
    const WinEvaluator eval(m);
    ASSERT_EQ(static_cast<int>(shown.size()), eval.CellsCount());
    SpinResult r;
    eval.Search(shown, slot->controls->SelectedLinesCount(), r);
    EXPECT_FALSE(r.HasAnyWinn());
    for (int reel = 0; reel < slot->ReelsCount(); ++reel)
        EXPECT_EQ(slot->slotGroupsBeh[reel]->CurrOrderPosition(), m.reels[reel].startStop) << reel;
}

INSTANTIATE_TEST_SUITE_P(ShippedMachines, OpeningWindow, ::testing::Values("gem_cavern", "cosmic_ways"));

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
