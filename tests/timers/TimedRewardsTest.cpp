// The timed rewards as a player meets them on the shipped lobby and machines: a scripted wall clock,
// trips into a machine, restarts (each a new game on the same save) and a kill at every step of a claim.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/GuiController.h"
#include "timers/DailyRewardController.h"
#include "timers/DailyRewardLine.h"
#include "timers/DailyRewardPopUp.h"
#include "timers/DailySpinController.h"
#include "wheel/FortuneWheelInstantiator.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

constexpr int NewPlayerCoins = 100000;   // the lobby's account
constexpr int Day1 = 1000, Day2 = 2000;  // the lobby's first two daily rewards

// A save file that keeps what it held after every write: a kill after any write leaves one of them.
class SnapshotPrefs final : public IPrefs {
public:
    MemoryPrefs store;
    std::vector<MemoryPrefs> after;

    int GetInt(std::string_view k, int d) override { return store.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) override { return store.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) override { return store.GetString(k, d); }
    void SetInt(std::string_view k, int v) override { store.SetInt(k, v), Kept(); }
    void SetFloat(std::string_view k, float v) override { store.SetFloat(k, v), Kept(); }
    void SetString(std::string_view k, std::string_view v) override { store.SetString(k, v), Kept(); }
    bool HasKey(std::string_view k) override { return store.HasKey(k); }
    void DeleteKey(std::string_view k) override { store.DeleteKey(k), Kept(); }
    void DeleteAll() override { store.DeleteAll(), Kept(); }
    bool Commit(const PrefsBatch& batch) override {
        const bool ok = store.Commit(batch);
        Kept();
        return ok;
    }

private:
    void Kept() { after.push_back(store); }
};

class TimedRewards : public ::testing::Test {
public:  // the rows of a table play through these
    void SetUp() override {
        SetWallClock(&clock);
        SetNotifications(&reminders);
        SetPrefs(&save);
    }
    void TearDown() override {
        game.reset();
        SetPrefs(nullptr);
        SetNotifications(nullptr);
        SetWallClock(nullptr);
    }

    // A start of the game in the lobby, past the moment its daily offer opens.
    void Start() {
        game.reset();
        DailySpinController::StartOfRun();
        game = std::make_unique<HeadlessGame>(1.0f / 35.0f);
        ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
        Play(2.5f);
    }
    void Quit() { game.reset(); }
    // Frames with the wall clock moving along.
    void Play(float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 35); ++f) {
            clock.Advance(TimeSpan::FromSeconds(1.0 / 35));
            game->RunFrames(1);
        }
    }
    // Time spent where the player is: the clock moves on, and the game runs on past it.
    void Spend(TimeSpan span) {
        clock.Advance(span);
        Play(2);
    }
    void GoTo(const char* scene) {
        SceneManager::LoadScene(scene);
        Play(1);
    }
    void Press(const char* path) {
        GameObject* go = game->world().Find(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<Button>()->Press();
        Play(1);
    }
    int Coins() { return Prefs().GetInt("tv_slot_coins", NewPlayerCoins); }
    int Due() {
        return DailyRewardController::Instance() ? DailyRewardController::Instance()->RewardDay() : -2;
    }
    DailyRewardPopUp* RewardWindow() { return game->world().FindObjectOfType<DailyRewardPopUp>(); }
    static bool ShowsGet(DailyRewardPopUp& w) {
        bool line = false;
        for (auto* l : w.GetComponentsInChildren<DailyRewardLine>())
            if (l->dayText && l->dayText->text == "GET") line = true;
        return line && w.getButton && w.getButton->activeInHierarchy();
    }
    // GET on the reward window; false when it shows none.
    bool PressGet() {
        DailyRewardPopUp* w = RewardWindow();
        if (!w || !w->getButton || !w->getButton->activeInHierarchy()) return false;
        w->getButton->GetComponent<Button>()->Press();
        Play(1);
        return true;
    }
    TarvoFW::FortuneWheelInstantiator& DailyWheel() {
        return *game->world().Find("Daily wheel")->GetComponent<TarvoFW::FortuneWheelInstantiator>();
    }

    ScriptedWallClock clock{DateTime::From(2026, 12, 1, 8, 0, 0)};
    ScriptedNotifications reminders;
    MemoryPrefs save;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(TimedRewards, TheDailyRewardPaysTheDayDueWhenGetIsPressedAcrossMachinesAndRestarts) {
    struct Row {
        const char* name;
        std::function<void(TimedRewards&)> play;  // after day 1 was claimed at 08:00 on the first day
        int due;                                  // at the end
        int paid;                                 // since day 1 was claimed
    };
    const Row rows[] = {
        {"lobby 5 min, machine 2 h, quit, back next day at 09:30: day 2 due",
         [](TimedRewards& t) {
             t.Spend(TimeSpan::FromSeconds(300));
             t.GoTo("gem_cavern");
             t.Spend(TimeSpan::FromHours(2));
             t.Quit();
             t.clock.Set(DateTime::From(2026, 12, 2, 9, 30, 0));
             t.Start();
             ASSERT_NE(t.RewardWindow(), nullptr) << "offered on the start";
             EXPECT_TRUE(ShowsGet(*t.RewardWindow()));
             EXPECT_TRUE(t.PressGet());
         },
         -1, Day2},
        {"a machine and back: the lobby's buttons still open their windows",
         [](TimedRewards& t) {
             t.GoTo("lucky_sevens");
             t.Spend(TimeSpan::FromSeconds(1800));
             t.GoTo("lobby");
             t.Press("Canvas/Daily offers/Daily bonus");
             EXPECT_NE(t.RewardWindow(), nullptr);
             t.Press("Canvas/Daily offers/Free spin");
             EXPECT_NE(t.DailyWheel().MiniGame(), nullptr);
         },
         -1, 0},
        {"opened before the period ends, GET after: that day's prize",
         [](TimedRewards& t) {
             t.clock.Set(DateTime::From(2026, 12, 2, 7, 59, 58));
             t.Play(0.2f);
             t.Press("Canvas/Daily offers/Daily bonus");
             ASSERT_NE(t.RewardWindow(), nullptr);
             EXPECT_FALSE(ShowsGet(*t.RewardWindow()));
             t.Play(3);  // the period ends while it is open
             EXPECT_TRUE(ShowsGet(*t.RewardWindow()));
             EXPECT_TRUE(t.PressGet());
         },
         -1, Day2},
        {"nothing due: no GET, nothing paid",
         [](TimedRewards& t) {
             t.Spend(TimeSpan::FromHours(3));
             t.Press("Canvas/Daily offers/Daily bonus");
             DailyRewardPopUp* w = t.RewardWindow();
             ASSERT_NE(w, nullptr);
             EXPECT_FALSE(ShowsGet(*w));
             ASSERT_NE(w->timeLeftText, nullptr);
             EXPECT_EQ(w->timeLeftText->text.rfind("Next bonus in 20:59:", 0), 0u) << w->timeLeftText->text;
             EXPECT_FALSE(t.PressGet());
             w->Apply_Click();  // what a stray call would do
             t.Play(1);
         },
         -1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        save = MemoryPrefs();
        clock.Set(DateTime::From(2026, 12, 1, 8, 0, 0));
        ASSERT_NO_FATAL_FAILURE(Start());
        // A new player's first bonus is due at once and offered; GET pays it once.
        EXPECT_EQ(Due(), 0);
        ASSERT_NE(RewardWindow(), nullptr);
        EXPECT_TRUE(PressGet());
        EXPECT_FALSE(PressGet());
        EXPECT_EQ(Coins(), NewPlayerCoins + Day1);
        const int claimed = Coins();
        r.play(*this);
        EXPECT_EQ(Due(), r.due);
        EXPECT_EQ(Coins() - claimed, r.paid);
        Quit();
    }
}

TEST_F(TimedRewards, AKillAtAnyStepOfTheClaimPaysTheDayOnce) {
    SnapshotPrefs journal;
    SetPrefs(&journal);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Due(), 0);
    const std::size_t before = journal.after.size();
    ASSERT_TRUE(PressGet());
    const std::size_t writes = journal.after.size() - before;
    ASSERT_GT(writes, 0u);
    for (std::size_t k = before - 1; k < journal.after.size(); ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k - before + 1) + " of the claim");
        MemoryPrefs left = journal.after[k];
        SetPrefs(&left);
        ASSERT_NO_FATAL_FAILURE(Start());
        PressGet();  // whatever is still due
        EXPECT_EQ(Due(), -1);
        EXPECT_EQ(left.GetInt("tv_slot_coins", -1), NewPlayerCoins + Day1);
        Quit();
    }
    SetPrefs(&save);
}

TEST_F(TimedRewards, ADueFreeSpinOutlivesARestartAndPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    PressGet();
    Spend(TimeSpan::FromHours(24));
    ASSERT_TRUE(DailySpinController::HaveDailySpin());
    Quit();
    clock.Advance(TimeSpan::FromHours(1));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(DailySpinController::HaveDailySpin()) << "kept across the restart";
    PressGet();  // the day that came due meanwhile
    const int before = Coins();
    int reported = 0;
    Subscription result = DailyWheel().SpinResultEvent.Subscribe([&](int coins, bool) { reported += coins; });
    Press("Canvas/Daily offers/Free spin");
    ASSERT_NE(DailyWheel().MiniGame(), nullptr);
    ASSERT_TRUE(DailyWheel().MiniGame()->spinButton->interactable);
    DailyWheel().MiniGame()->spinButton->clickEvent.Invoke();
    Play(6);
    result.Reset();
    EXPECT_GT(reported, 0);
    EXPECT_EQ(Coins(), before + reported);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    Quit();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    Press("Canvas/Daily offers/Free spin");
    ASSERT_NE(DailyWheel().MiniGame(), nullptr);
    EXPECT_FALSE(DailyWheel().MiniGame()->spinButton->interactable) << "waiting: no second spin";
    DailyWheel().MiniGame()->spinButton->clickEvent.Invoke();  // a call past the button pays nothing
    Play(6);
    EXPECT_EQ(Coins(), before + reported);
}

}  // namespace
}  // namespace Tarvo
