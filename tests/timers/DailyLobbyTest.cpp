// The shipped lobby's daily buttons as a player meets them, and the daily reward's window on day 3 of the
// check scene. Screenshots go to <build>/screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Keyboard.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/GuiController.h"
#include "timers/DailyRewardController.h"
#include "timers/DailyRewardPopUp.h"
#include "timers/DailySpinController.h"
#include "wheel/FortuneWheelInstantiator.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

// Creating a folder that already exists is no error, so every screenshot can call this.
std::string DailyShots() {
    const std::string shots = std::string(TARVO_BUILD_DIR) + "/screenshots";
    std::filesystem::create_directories(shots);
    return shots;
}

// The shipped lobby as a player meets it: its daily buttons, their countdowns and the wheel over it.
TEST(DailyLobby, TheFreeSpinButtonShowsTheWheelOverTheLobbyAndItsBackgroundBringsTheLobbyBack) {
    // This clock moves only when told to, however many frames run, so the countdowns below can be
    // checked to the second.
    ScriptedWallClock clock{DateTime::From(2026, 12, 18, 18, 0, 0)};
    ScriptedNotifications reminders;
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    SetWallClock(&clock);
    SetNotifications(&reminders);
    // Called with the clock and preferences installed and the lobby not yet loaded, so the spin's
    // period begins at the scripted time.
    DailySpinController::StartOfRun();
    {
        // Draws without a window, yet still produces the pictures that the screenshots save. It is
        // created before the game and so outlives it.
        auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        HeadlessGame game(1.0f / 35.0f);
        game.engine().SetBackend(backend.get());
        // An empty string means the scene loaded; otherwise the text is the error, which the
        // failed check prints.
        ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
        game.RunFrames(3);
        // One second off the full day turns 24:00:00 into the 23:59:59 expected below.
        clock.Advance(TimeSpan::FromSeconds(1));
        game.RunFrames(1);
        World& w = game.world();
        auto label = [&](const char* path) { return w.Find(path)->GetComponent<Text>()->text; };
        EXPECT_EQ(label("Canvas/Daily offers/Daily bonus/Countdown"),
                  "GET");  // a new player's first, at once
        EXPECT_EQ(label("Canvas/Daily offers/Free spin/Countdown"), "23:59:59");
        ASSERT_EQ(reminders.sent.size(), 2u);  // the come-back reminder and the first spin period's
        EXPECT_EQ(reminders.sent[0].channelId, "Comeback_channel");
        EXPECT_EQ(reminders.sent[1].channelId, "DailySpin_channel");
        EXPECT_TRUE(backend->SaveScreenshot(DailyShots() + "/lobby-daily.png"));

        // Taken now, while the canvas is active, because it is checked again after the wheel has
        // hidden it.
        GameObject* lobby = w.Find("Canvas");
        auto* wheels = w.Find("Daily wheel")->GetComponent<TarvoFW::FortuneWheelInstantiator>();
        w.Find("Canvas/Daily offers/Free spin")->GetComponent<Button>()->Press();
        // The wheel is not there at once; these frames let it appear.
        game.RunFor(0.4f);
        ASSERT_NE(wheels->MiniGame(), nullptr);
        EXPECT_FALSE(lobby->activeSelf());  // its canvas would cover the wheel
        // Almost a day is left until the next spin, so the wheel can be looked at but not spun.
        EXPECT_FALSE(wheels->MiniGame()->spinButton->interactable);
        clock.Advance(TimeSpan::FromSeconds(1));
        game.RunFrames(1);
        // The wheel's own label follows the same countdown as the lobby's button: two seconds have
        // now passed since the start.
        EXPECT_EQ(label("Daily spin label/Text"), "23:59:58");
        EXPECT_TRUE(backend->SaveScreenshot(DailyShots() + "/lobby-daily-wheel.png"));

        wheels->MiniGame()->BackGroundButton()->clickEvent.Invoke();
        game.RunFor(0.6f);
        EXPECT_EQ(wheels->MiniGame(), nullptr);
        EXPECT_TRUE(lobby->activeSelf());
        // The label object stays in the scene after the wheel has gone, so its text must be
        // emptied.
        EXPECT_EQ(label("Daily spin label/Text"), "");

        w.Find("Canvas/Daily offers/Daily bonus")->GetComponent<Button>()->Press();
        game.RunFor(1);
        EXPECT_FALSE(w.FindObjectOfType<GuiController>()->HasNoPopUp());  // the week, day 1 due
        // Detached while both still exist, so the engine does not hold a backend that is about to
        // be destroyed.
        game.engine().SetBackend(nullptr);
    }
    // Only after the block has ended and the game is gone, since its objects may use these until
    // then.
    SetNotifications(nullptr);
    SetWallClock(nullptr);
    SetPrefs(nullptr);
}

// Starts from empty preferences and sets no clock of its own, so it is the check scene that puts
// the player on day 3.
TEST(DailyLobby, TheRewardWindowOnDayThreeOffersItsReward) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    {
        auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        HeadlessGame game(1.0f / 35.0f);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow("daily"), "");
        game.RunFor(2.5f);  // the offer opens 1.5 s after the start, then fades in
        ASSERT_NE(DailyRewardController::Instance(), nullptr);
        // Days count from 0, so 2 is the third day.
        EXPECT_EQ(DailyRewardController::Instance()->RewardDay(), 2);
        EXPECT_FALSE(game.world().FindObjectOfType<GuiController>()->HasNoPopUp());
        EXPECT_TRUE(backend->SaveScreenshot(DailyShots() + "/daily-reward-day3.png"));
        game.engine().SetBackend(nullptr);
    }
    SetPrefs(nullptr);
}

// Every way out of the free-spin screen takes all of it: the wheel, its backdrop, and the lobby comes back.
TEST(DailyLobby, EscapeOrATapOnTheBackdropClosesTheFreeSpinScreenWhole) {
    enum class Way { Escape, Backdrop };
    // Each way gets its own clock, preferences and game, so nothing the first pass stored, such as
    // the closed bonus offer, can change what the second one meets.
    for (Way way : {Way::Escape, Way::Backdrop}) {
        const std::string name = way == Way::Escape ? "escape" : "backdrop";
        SCOPED_TRACE(name);
        ScriptedWallClock clock{DateTime::From(2026, 12, 18, 18, 0, 0)};
        ScriptedNotifications reminders;
        MemoryPrefs prefs;
        SetPrefs(&prefs);
        SetWallClock(&clock);
        SetNotifications(&reminders);
        DailySpinController::StartOfRun();
        {
            auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
            ASSERT_TRUE(backend);
            HeadlessGame game(1.0f / 35.0f);
            game.engine().SetBackend(backend.get());
            ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
            // Long enough for the daily bonus window to open by itself, so that it can be closed
            // here and not appear in the middle of the test.
            game.RunFor(2.5f);
            World& w = game.world();
            auto* gui = w.FindObjectOfType<GuiController>();
            // The day's bonus offered at the start goes first.
            if (auto* offer = w.FindObjectOfType<DailyRewardPopUp>()) offer->CloseWindow();
            // Gives the closed offer time to go. The check after it matters later: with no window
            // left now, a window found at the end could only come from the free-spin screen.
            game.RunFor(1);
            ASSERT_TRUE(gui->HasNoPopUp());
            auto* wheels = w.Find("Daily wheel")->GetComponent<TarvoFW::FortuneWheelInstantiator>();
            w.Find("Canvas/Daily offers/Free spin")->GetComponent<Button>()->Press();
            game.RunFor(0.6f);
            ASSERT_NE(wheels->MiniGame(), nullptr);
            EXPECT_FALSE(wheels->MiniGame()->spinButton->interactable) << "it waits for the next period";
            // White leaves a sprite's colours unchanged, so any other tint shows that the button
            // is drawn as disabled.
            EXPECT_NE(wheels->MiniGame()->spinButton->GetComponent<SpriteRenderer>()->color, Color::White())
                << "and looks it";
            EXPECT_TRUE(backend->SaveScreenshot(DailyShots() + "/lobby-free-spin-waiting.png"));
            // Escape goes in as a key press and the backdrop as a click on the wheel's background;
            // both must leave the same state behind.
            if (way == Way::Escape)
                Keyboard::Press(Key::Escape);
            else
                wheels->MiniGame()->BackGroundButton()->clickEvent.Invoke();
            // Closing takes some frames, so the wheel and backdrop are looked for only after a
            // second of play.
            game.RunFor(1);
            EXPECT_EQ(wheels->MiniGame(), nullptr);
            EXPECT_TRUE(gui->HasNoPopUp()) << "the backdrop went too";
            EXPECT_TRUE(w.Find("Canvas")->activeSelf());
            // The way's name keeps the two passes' pictures apart, while the waiting picture above
            // is overwritten by the second pass.
            EXPECT_TRUE(backend->SaveScreenshot(DailyShots() + "/lobby-after-" + name + ".png"));
            game.engine().SetBackend(nullptr);
        }
        SetNotifications(nullptr);
        SetWallClock(nullptr);
        SetPrefs(nullptr);
    }
}

}  // namespace
}  // namespace Tarvo
