/*
 * Checks what the player sees of level and level progress: the number and bar on the level
 * display, the congratulation window that offers a reward, the progress window and the
 * level-locked button. The tests change a real account and let its events drive the display, which
 * opens the window through the GUI controller. Coins are credited only after the window's yes
 * button has been pressed and time has run on. Windows need time to open and close, so the tests
 * run the game between a change and the check on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "player/LevelGUIController.h"
#include "player/LevelXP_PU.h"
#include "player/LockButton.h"
#include "player/SlotPlayer.h"
#include "screens/WindowFixture.h"

namespace Tarvo {
namespace {

// Adds an account and a fully wired level display to the window fixture. The congratulation
// template is set before the first frame, so a level gained in a test can open its window.
class LevelDisplay : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        player = &game.Spawn<SlotPlayer>("Player");
        number = &game.Spawn<Text>("Level");
        bar = &game.Spawn<ProgressSlider>("Bar");
        display = &game.Spawn<LevelGUIController>("Display", [&](LevelGUIController& l) {
            l.LevelNumberText = number;
            l.progressSlider = bar;
            l.LevelUpCongratulationPrefab = Template::Load("LevelUpWindow");
            l.levelNumberPrefix = "Level ";
        });
        game.RunFrames(2);
    }
    // Returns the last listed window if it is a message, otherwise null. A window is listed only
    // when its opening has finished, so run about 0.6 s after a level-up before calling this.
    WarningMessController* Congratulation() {
        return gui->PopupsList.empty() ? nullptr
                                       : dynamic_cast<WarningMessController*>(gui->PopupsList.back().get());
    }
    SlotPlayer* player = nullptr;
    Text* number = nullptr;
    ProgressSlider* bar = nullptr;
    LevelGUIController* display = nullptr;
};

TEST_F(LevelDisplay, TheBarFillsOverAThirdOfASecondAndDropsAtOnce) {
    EXPECT_EQ(number->text, "Level 0");
    player->AddLevelProgress(50);
    // Nearly half of the third of a second has passed, so the fill should be near 0.23 on its way
    // to 0.5. The wide limits leave room for frame rounding.
    game.RunFor(0.15f);
    EXPECT_GT(bar->FillAmount(), 0.05f);
    EXPECT_LT(bar->FillAmount(), 0.45f);
    game.RunFor(0.2f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    player->SetLevelProgress(20);
    // No frame runs between the call and this check, so the drop has to happen inside the event
    // itself.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.2f);
}

TEST_F(LevelDisplay, TheLevelUpRewardIsPaidOnlyOnYes) {
    enum class Act { Yes, Close, Escape, YesAfterTheDisplayWent };
    struct Row {
        const char* name;
        int levels;
        Act act;
        const char* caption;
        int paid;
    };
    // The rows share one account and their levels and coins add up, so the loop reads both again
    // before each change. The row that destroys the display has to stay last, as a later row would
    // have nothing to open its window.
    const Row rows[] = {
        {"yes", 1, Act::Yes, "3 000", 3000},
        {"closed some other way", 1, Act::Close, "3 000", 0},
        {"escape waits for yes", 1, Act::Escape, "3 000", 0},
        {"two levels at once pay twice", 2, Act::Yes, "6 000", 6000},
        {"yes after the display went", 1, Act::YesAfterTheDisplayWent, "3 000", 3000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int before = player->Coins();
        const int level = player->Level();
        player->AddLevel(r.levels);
        EXPECT_EQ(number->text, "Level " + std::to_string(level + r.levels));
        game.RunFor(0.6f);
        // Held as a Ref so that the Escape row can check, after more frames, that the window still
        // exists.
        Ref<WarningMessController> w = Congratulation();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Caption(), r.caption);
        EXPECT_EQ(w->Message(), std::to_string(level + r.levels));
        EXPECT_TRUE(w->Shows(MessageAnswer::Yes));
        EXPECT_FALSE(w->Shows(MessageAnswer::Cancel));
        EXPECT_FALSE(w->Shows(MessageAnswer::No));
        switch (r.act) {
            case Act::Yes:
                w->yesButton->Press();
                break;
            case Act::Close:
                w->CloseWindow();
                break;
            case Act::Escape:
                Keyboard::Press(Key::Escape);
                break;
            case Act::YesAfterTheDisplayWent:
                // The window outlives the display that opened it, so paying the reward must not
                // depend on the display.
                Destroy(display->gameObject());
                game.RunFrames(1);
                w->yesButton->Press();
                break;
        }
        game.RunFor(2);
        EXPECT_EQ(player->Coins(), before + r.paid);
        // Only yes is shown, and Escape never answers yes, so the window is still open. Closing it
        // directly must pay nothing, and it also clears the screen for the next row.
        if (r.act == Act::Escape) {
            ASSERT_TRUE(w);
            w->CloseWindow();
            game.RunFor(0.6f);
            EXPECT_EQ(player->Coins(), before);
        }
        EXPECT_TRUE(gui->HasNoPopUp());
        if (r.act == Act::YesAfterTheDisplayWent) break;
    }
}

TEST_F(LevelDisplay, TwoLevelUpsInARowOfferTwoRewards) {
    const int before = player->Coins();
    player->AddLevel(1);
    game.RunFor(0.6f);
    // The first window is still open when the second level arrives. Each window carries its own 3
    // 000, so the two answers add up to 6 000.
    player->AddLevel(1);
    game.RunFor(0.6f);
    ASSERT_EQ(gui->PopupsList.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Congratulation()->yesButton->Press();
        game.RunFor(0.6f);
    }
    game.RunFor(3.5f);
    EXPECT_EQ(player->Coins(), before + 6000);
}

TEST_F(LevelDisplay, TheProgressWindowShowsTwoDigitsAndATenth) {
    player->SetLevelProgress(7.5f);
    auto* w = dynamic_cast<LevelXP_PU*>(gui->ShowPopUp(Template::Load("LevelProgressWindow")));
    ASSERT_TRUE(w);
    // The whole part is padded to two digits, so 7.5 reads "07.5".
    EXPECT_EQ(w->XPValue->text, "07.5");
}

TEST(LockButtonTest, IsDecidedOnceFromTheLevelAtTheStart) {
    HeadlessGame game{1.0f / 35};
    auto& player = game.Spawn<SlotPlayer>("Player");
    game.RunFrames(1);
    player.SetLevel(4);
    // Builds a button with a lock on the same object and returns the button. The level is set
    // after the component is added but before a frame runs, in time for the lock's decision.
    auto lock = [&](int level) {
        GameObject& go = game.CreateObject("Lock");
        auto& b = go.AddComponent<Button>();
        go.AddComponent<LockButton>().level = level;
        return &b;
    };
    Button* five = lock(5);
    Button* three = lock(3);
    game.RunFrames(2);
    // At level 4 the lock for 5 is shut and the lock for 3 is open.
    EXPECT_FALSE(five->interactable);
    EXPECT_TRUE(three->interactable);
    player.SetLevel(5);
    game.RunFrames(2);
    EXPECT_FALSE(five->interactable) << "it does not follow later level changes";
}

}  // namespace
}  // namespace Tarvo
