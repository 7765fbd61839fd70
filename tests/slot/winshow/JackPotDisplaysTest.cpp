/*
 * Plays one full spin for the maxi and then the mega jackpot on the gem_cavern scene, and compares
 * what is shown with what was won. A random search over the evaluator finds reel stops that win
 * the wanted jackpot, and those stops are forced on the next spin. Frames are then stepped until
 * the slot reports the win, after which the display, the label, the window and the won coins must
 * all agree. Both cases share one loaded scene, so each has to close its windows and let its spin
 * end before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SceneShot.h"
#include "platform/system/Format.h"
#include "platform/system/Random.h"
#include "screens/SlotGuiController.h"
#include "screens/WarningMessController.h"
#include "slot/controls/SlotControls.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"
#include "slot/winshow/JackPotWin.h"

namespace Tarvo {
namespace {

class JackPotDisplays : public SeededSceneShot {
protected:
    JackPotDisplays() : SeededSceneShot(21) {}
    // Stops whose window wins `type` and nothing that opens a bonus game.
    std::vector<int> StopsWinning(const WinEvaluator& eval, JackPotType type, int lines) {
        std::vector<int> window(eval.CellsCount()), stops;
        SpinResult r;
        for (int tries = 0; tries < 400000; ++tries) {
            stops.clear();
            for (int reel = 0; reel < eval.ReelsCount(); ++reel) {
                const int n = static_cast<int>(eval.machine().reels[reel].symbOrder.size());
                // The first try is stop 0 on each reel. Later tries draw from each reel's own
                // strip length, as strips may differ in size.
                stops.push_back(tries == 0 ? 0 : random.Range(0, n));
            }
            eval.WindowAt(stops, window);
            eval.Search(window, lines, r);
            // A line win next to the jackpot is accepted; a scatter win rules the stops out.
            if (r.jackPotType == type && !r.HasScatterWin()) return stops;
        }
        // An empty result means that no try matched, so the caller has to check for it before it
        // forces the stops.
        return {};
    }
};

// A maxi and a mega jackpot on Gem Cavern are each celebrated on their own display, which flashes that
// jackpot's own amount, and a window names the jackpot and says what it paid.
TEST_F(JackPotDisplays, EachJackpotIsCelebratedOnItsOwnDisplayWithItsAmount) {
    ASSERT_NO_FATAL_FAILURE(LoadScene("gem_cavern", false));
    game.RunFrames(3);
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    auto* controls = game.world().Find("Panel")->GetComponent<SlotControls>();
    ASSERT_TRUE(slot && controls && slot->Ready());
    const WinEvaluator eval(slot->PlayedMachine());
    struct Case {
        JackPotType type;
        const char* display;
        const char* title;
    };
    for (Case c : {Case{JackPotType::Maxi, "Maxi jackpot", "MAXI JACKPOT!"},
                   Case{JackPotType::Mega, "Mega jackpot", "MEGA JACKPOT!"}}) {
        SCOPED_TRACE(c.display);
        // The search uses the line count the player has selected, so that it judges the window as
        // the spin will.
        const std::vector<int> stops = StopsWinning(eval, c.type, controls->SelectedLinesCount());
        ASSERT_FALSE(stops.empty());
        slot->SetNextStops(stops);
        slot->SpinPress();
        ASSERT_TRUE(slot->slotsRunned);
        int amount = 0;
        // Waits at most 350 frames. The amount is read after each frame, so the last reading comes
        // from the frame in which the win appeared. The win must be 0 on entry, or the body never
        // runs and amount stays 0.
        for (int i = 0; i < 35 * 10 && slot->jackPotWinCoins == 0; ++i) {
            game.RunFrames(1);
            amount = controls->GetJackPotCoins(c.type);
        }
        ASSERT_GT(slot->jackPotWinCoins, 0);
        game.RunFrames(20);
        auto* win = game.world().Find(c.display)->GetComponentInChildren<JackPotWin>();
        ASSERT_TRUE(win) << "celebrated on its own display";
        // In the mega pass this also catches a maxi celebration left over from the first pass.
        for (const char* other : {"Mini jackpot", "Maxi jackpot", "Mega jackpot"}) {
            if (std::string(other) == c.display) continue;
            EXPECT_FALSE(game.world().Find(other)->GetComponentInChildren<JackPotWin>()) << other;
        }
        // The flashing amount is a copy of that display's own label.
        ASSERT_TRUE(win->AmountCopy());
        const TextMesh* own = c.type == JackPotType::Mega ? controls->MegaJackpotAmountText.get()
                                                          : controls->MaxiJackpotAmountText.get();
        ASSERT_TRUE(own);
        EXPECT_EQ(win->AmountCopy()->text, own->text);
        // The amount was read 20 frames earlier, so the label must still show the won sum here.
        EXPECT_EQ(own->text, Format::Coins(amount));
        EXPECT_EQ(slot->jackPotWinCoins, amount);
        WarningMessController* window = nullptr;
        for (auto& w : SlotGuiController::Instance()->GetAllPopUps())
            if (auto* m = dynamic_cast<WarningMessController*>(w.get())) window = m;
        ASSERT_TRUE(window) << "a window names the jackpot";
        // The message holds plain digits, while the label above goes through Format::Coins.
        EXPECT_EQ(window->Message(), std::to_string(slot->jackPotWinCoins));
        bool named = false;
        for (Text* t : window->gameObject().GetComponentsInChildren<Text>())
            named = named || t->text == c.title;
        EXPECT_TRUE(named);
        // The backend is attached for the picture and detached after it, so the closing frames
        // below run without it.
        game.engine().SetBackend(backend.get());
        Shoot(std::string("gem_cavern-") + (c.type == JackPotType::Mega ? "mega" : "maxi"));
        game.engine().SetBackend(nullptr);
        // The player closes what is open until the spin is over.
        for (int i = 0; i < 60 && slot->slotsRunned; ++i) {
            // The list is fetched again in each round, so a window that opens once another has
            // closed is closed too.
            for (auto& w : SlotGuiController::Instance()->GetAllPopUps())
                if (w) w->CloseWindow();
            game.RunFor(1);
        }
        ASSERT_FALSE(slot->slotsRunned);
    }
}

}  // namespace
}  // namespace Tarvo
