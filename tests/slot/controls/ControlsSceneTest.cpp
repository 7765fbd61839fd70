#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "input/SceneButton.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SceneShot.h"
#include "platform/render/SdlBackend.h"
#include "slot/controls/SlotControls.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LineButtonBehavior.h"
#include "slot/lines/LinesController.h"

namespace Tarvo {
namespace {

// The controls check scene drawn offscreen with 1, 10 and all lines and with two reels held; the pictures
// are kept in the build folder (screenshots/) to look at.
class ControlsShot : public SceneShot {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadScene("controls"));
        game.RunFrames(3);
        controls = game.world().Find("Panel")->GetComponent<SlotControls>();
        lines = game.world().Find("Lines")->GetComponent<LinesController>();
    }
    void Shoot(const std::string& name) {
        game.RunFrames(20);  // past the burn-in
        SceneShot::Shoot(name);
    }
    std::string Label(const std::string& path) {
        return game.world().Find(path)->GetComponent<TextMesh>()->text;
    }
    int Drawn() {
        int n = 0;
        for (auto& l : lines->Lines()) n += l->IsSelected();
        return n;
    }
    void ClickHold(int reel) {
        auto* b = game.world().Find("Panel/Hold/Hold " + std::to_string(reel))->GetComponent<SceneButton>();
        b->SetPressed();
        b->clickEventAction.Raise(*b);
    }

    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
};

TEST_F(ControlsShot, LinesAndHolds) {
    ASSERT_EQ(lines->LinesCount(), 20);
    EXPECT_EQ(Label("Panel/Lines count"), "1");
    EXPECT_EQ(Label("Panel/Info"), "Click to SPIN to start!");
    EXPECT_EQ(Label("Panel/Mega"), "1 000");
    Shoot("controls_1_line");
    controls->SetSelectedLinesCount(10, true);
    EXPECT_EQ(Drawn(), 10);
    Shoot("controls_10_lines");
    controls->MaxBet_Click();
    EXPECT_EQ(Label("Panel/Total bet"), "400");
    Shoot("controls_all_lines");
    controls->SetLineBet(2);
    controls->SetSelectedLinesCount(5, false);
    ClickHold(2);
    ClickHold(4);
    EXPECT_EQ(Label("Panel/Hold multiplier"), "4");
    EXPECT_EQ(Label("Panel/Total bet"), "40");
    Shoot("controls_two_held");

    // a touch on line 7's tab plays lines 1..7; its tab and the ones before it light up
    TouchPadEventArgs touch;
    auto* tab = game.world().Find("Lines/Line 07/Tab")->GetComponent<LineButtonBehavior>();
    tab->PointerDown(touch);
    EXPECT_EQ(Label("Panel/Lines count"), "7");
    EXPECT_EQ(tab->spriteRenderer->sprite->name, "line_tab_on");
    tab->PointerDown(touch);
    EXPECT_EQ(Label("Panel/Lines count"), "6");
    EXPECT_EQ(tab->spriteRenderer->sprite->name, "line_tab");
    Shoot("controls_6_lines_touched");

    // the latching auto button starts a series (its first press reaches the machine) and ends it
    auto* autoButton = game.world().Find("Panel/Auto")->GetComponent<SceneButton>();
    autoButton->SetPressed();
    autoButton->clickEvent.Invoke();
    EXPECT_TRUE(controls->Auto());
    EXPECT_EQ(Label("Panel/Spin/Hint"), "AUTO");
    EXPECT_EQ(Label("Panel/Pressed"), "spin pressed 1 time");
    Shoot("controls_auto");
    EXPECT_EQ(autoButton->spriteRenderer->sprite->name, "small_button_pressed");
    autoButton->clickEvent.Invoke();
    EXPECT_FALSE(controls->Auto());
    EXPECT_FALSE(autoButton->Pressed);
    EXPECT_EQ(Label("Panel/Spin/Hint"), "Hold to AutoSpin");
}

}  // namespace
}  // namespace Tarvo
