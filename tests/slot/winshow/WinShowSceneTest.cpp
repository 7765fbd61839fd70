/*
 * Presses the buttons of the controls scene and checks its win show and pay table at chosen
 * moments, taking a picture at each stage. Every test starts from a freshly loaded scene. The win
 * show test follows one run of the show along its timeline and then stops it, while the pay table
 * test pages through the tabs and opens the table a second time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "effects/CoinProcAnim.h"
#include "effects/LampsController.h"
#include "input/SceneButton.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SceneShot.h"
#include "platform/render/SdlBackend.h"
#include "platform/ui/CanvasInput.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/JackPotWin.h"
#include "slot/winshow/PayTableController.h"
#include "slot/winshow/PayTableIcon.h"
#include "slot/winshow/WinController.h"
#include "slot/winshow/WinShowCheck.h"

namespace Tarvo {
namespace {

// The controls check scene's win show and pay table, drawn offscreen; the pictures are kept in the build
// folder (screenshots/) to look at.
class WinShowShot : public SceneShot {
protected:
    void SetUp() override {
        // A fatal failure inside LoadScene only leaves that function, so the macro is needed to
        // end the set-up as well.
        ASSERT_NO_FATAL_FAILURE(LoadScene("controls"));
        game.RunFrames(20);
        check = game.world().Find("Win show")->GetComponent<WinShowCheck>();
        ASSERT_TRUE(check);
    }
    // Invokes the button's event directly, without any pointer input. The path must name an object
    // with a SceneButton, as neither lookup is checked.
    void Click(const std::string& path) {
        auto* b = game.world().Find(path)->GetComponent<SceneButton>();
        b->clickEvent.Invoke();
    }

    WinShowCheck* check = nullptr;
};

TEST_F(WinShowShot, TheButtonPlaysTwoLinesScattersAndTheMiniJackpot) {
    Click("Show win");
    ASSERT_TRUE(check->Showing());
    game.RunFor(1.2f);
    auto* lines = game.world().Find("Lines")->GetComponent<LinesController>();
    EXPECT_TRUE(lines->Lines()[0]->IsWinningLine());
    bool effect = false;
    // One symbol with an effect is enough, and empty entries are skipped.
    for (auto& p : lines->Lines()[0]->win->Symbols()) effect = effect || (p && p->wsb());
    EXPECT_TRUE(effect);
    // The jackpot display is already running during the first line, well before the jackpot group
    // has its turn.
    EXPECT_TRUE(game.world().Find("Mini jackpot")->GetComponentInChildren<JackPotWin>());
    auto* fountain = game.world().Find("Mini jackpot/Fountain left")->GetComponent<CoinProcAnim>();
    EXPECT_GT(fountain->CoinsInFlight(), 0u);
    EXPECT_GT(game.world().Find("Mini jackpot/Lamps")->GetComponent<LampsController>()->LitCount(), 0);
    Shoot("winshow_line1");
    // With the 1.2 seconds above this is about 7.5 seconds after the click, and the next wait
    // makes it about 10.5. Each wait counts from the one before, so changing one shifts all later
    // pictures.
    game.RunFor(6.3f);  // past both lines: the jackpot group
    Shoot("winshow_jackpot");
    game.RunFor(3);
    Shoot("winshow_scatter");
    Click("Show win");  // stops it
    game.RunFrames(2);
    EXPECT_FALSE(check->Showing());
    EXPECT_FALSE(game.world().Find("Mini jackpot")->GetComponentInChildren<JackPotWin>());
}

TEST_F(WinShowShot, PayTablePagesShowPricesRulesAndOneGridPerLine) {
    Click("Open pay table");
    game.RunFrames(3);
    auto* table = game.world().Find("Pay table canvas/Pay table")->GetComponent<PayTableController>();
    ASSERT_TRUE(table->gameObject().activeInHierarchy());
    auto* lines = game.world().Find("Lines")->GetComponent<LinesController>();
    EXPECT_EQ(static_cast<int>(table->Grids().size()), lines->LinesCount());
    auto icons =
        game.world().Find("Pay table canvas/Pay table/Panel")->GetComponentsInChildren<PayTableIcon>(true);
    // This has to be fatal, because the next check indexes the third icon.
    ASSERT_EQ(icons.size(), 6u);
    EXPECT_EQ(icons[2]->iconText_5->text, "5x  400");
    Shoot("paytable_prices");
    // The pages follow one another as prices, rules and lines, one click apart.
    table->NextTab_Click();
    game.RunFrames(2);
    Shoot("paytable_rules");
    table->NextTab_Click();
    game.RunFrames(2);
    Shoot("paytable_lines");
    table->CloseWindow();
    game.RunFrames(2);
    Click("Open pay table");
    game.RunFrames(3);
    // Counts the parent's real children instead of the controller's list, so grids left from the
    // first opening would show: with 20 lines, a leftover set would make 40.
    EXPECT_EQ(table->payLinesGridParent->gameObject().children().size(),
              static_cast<std::size_t>(lines->LinesCount()));
}

}  // namespace
}  // namespace Tarvo
