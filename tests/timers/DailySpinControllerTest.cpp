#include "timers/DailySpinController.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/HeadlessGame.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/Random.h"
#include "platform/system/ScratchDir.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "screens/GuiController.h"
#include "timers/DailySpinCountdown.h"
#include "wheel/FortuneWheelInstantiator.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

constexpr int SpinStartCoins = 1000;
constexpr int FirstSector = 1000;  // the shipped daily wheel's sector 0

class FirstSectorRandom : public IRandom {
public:
    int Range(int a, int) override { return a; }
    float Range(float a, float) override { return a; }
};

// One run of the game on a real preference file with the shipped wheel and backdrop templates: the
// account, a window manager, the wheel's instantiator and the daily spin, through their first frames
// and one second of play.
struct SpinGameRun {
    SqlitePrefs prefs;
    std::unique_ptr<HeadlessGame> game;
    SlotPlayer* player = nullptr;
    GuiController* gui = nullptr;
    TarvoFW::FortuneWheelInstantiator* wheels = nullptr;
    DailySpinController* spin = nullptr;
    Text* timerText = nullptr;
    int periodsPassed = 0;
    Subscription passed;

    SpinGameRun(ScriptedWallClock& clock, const std::string& file, int hours, int minutes) : prefs(file) {
        SetPrefs(&prefs);
        DailySpinController::StartOfRun();
        game = std::make_unique<HeadlessGame>(1.0f / 35.0f);
        player = &game->Spawn<SlotPlayer>("Player", [](SlotPlayer& p) {
            p.saveData = true;
            p.defCoinsCount = SpinStartCoins;
        });
        gui = &game->Spawn<GuiController>("Windows");
        timerText = &game->CreateObject("Timer").AddComponent<Text>();
        wheels = &game->Spawn<TarvoFW::FortuneWheelInstantiator>(
            "Wheel", [](auto& f) { f.fortuneWheelPrefab = Template::Load("DailySpinWheel"); });
        SpawnController(hours, minutes);
        game->RunFrames(2);
        clock.Advance(TimeSpan::FromSeconds(1));
        game->RunFrames(1);
    }
    ~SpinGameRun() {
        game.reset();
        SetPrefs(nullptr);
    }
    DailySpinController& SpawnController(int hours, int minutes) {
        spin = &game->Spawn<DailySpinController>("Spin", [&](DailySpinController& s) {
            s.screenPrefab = Template::Load("DailySpinScreen");
            s.fwInstantiator = wheels;
            s.timerText = timerText;
            s.hours = hours;
            s.minutes = minutes;
        });
        periodsPassed = 0;
        passed = spin->TimePassEvent.AddListener([this] { ++periodsPassed; });
        return *spin;
    }
    TarvoFW::WheelController* Wheel() const { return wheels->MiniGame(); }
    void Open() {
        spin->OpenSpinGame();
        game->RunFor(0.4f);  // grown in
    }
    bool SpinEnabled() const { return Wheel()->spinButton->interactable; }
    bool BackgroundEnabled() const { return Wheel()->BackGroundButton()->interactable; }
    bool TimerKeys() { return prefs.HasKey("dailySpinTimer_endTick"); }
};

class DailySpin : public ::testing::Test {
protected:
    ScratchDir dir;
    ScriptedWallClock clock{DateTime::From(2026, 12, 1, 8, 0, 0)};
    ScriptedNotifications reminders;
    FirstSectorRandom random;
    int hours = 24, minutes = 0;
    void SetUp() override {
        SetWallClock(&clock);
        SetNotifications(&reminders);
        SetRandom(&random);
    }
    void TearDown() override {
        SetRandom(nullptr);
        SetNotifications(nullptr);
        SetWallClock(nullptr);
        DailySpinController::StartOfRun();
    }
    std::unique_ptr<SpinGameRun> Start() {
        return std::make_unique<SpinGameRun>(clock, dir.File("prefs.db"), hours, minutes);
    }
    // A restart: the last run's process has ended.
    std::unique_ptr<SpinGameRun> Restart(std::unique_ptr<SpinGameRun>& run) {
        run.reset();
        return Start();
    }
    void Later(double h) { clock.Advance(TimeSpan::FromHours(h)); }
    int SpinReminders() const {
        int n = 0;
        for (const auto& s : reminders.sent) n += s.channelId == "DailySpin_channel";
        return n;
    }
};

TEST_F(DailySpin, AWaitingWheelShowsTheWaitAndItsBackgroundClosesItAtOnce) {
    hours = 26;  // a wait of more than a day: the wheel's label drops the days, the lobby's keeps them
    minutes = 4;
    auto r = Start();
    Text& lobbyLabel = r->game->CreateObject("Lobby label").AddComponent<Text>();
    r->game->Spawn<DailySpinCountdown>("Countdown", [&](DailySpinCountdown& c) { c.label = &lobbyLabel; });
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_TRUE(r->spin->IsWork());
    EXPECT_EQ(r->timerText->text, "");  // no wheel open: the label stays empty
    r->Open();
    ASSERT_NE(r->Wheel(), nullptr);
    EXPECT_FALSE(r->SpinEnabled());
    EXPECT_TRUE(r->BackgroundEnabled());
    ASSERT_NE(r->spin->OpenScreen(), nullptr);
    clock.Advance(TimeSpan::FromSeconds(1));
    r->game->RunFrames(1);
    EXPECT_EQ(r->timerText->text, "02:03:58");
    EXPECT_EQ(lobbyLabel.text, "26:03:58");

    r->Wheel()->BackGroundButton()->clickEvent.Invoke();
    r->game->RunFor(0.3f);  // the shrink, with no delay
    EXPECT_EQ(r->Wheel(), nullptr);
    EXPECT_EQ(r->spin->OpenScreen(), nullptr);
    EXPECT_EQ(r->timerText->text, "");
    r->game->RunFor(1);
    EXPECT_TRUE(r->gui->HasNoPopUp());
    EXPECT_EQ(r->player->Coins(), SpinStartCoins);
    Later(27);
    r->game->RunFrames(2);
    EXPECT_EQ(lobbyLabel.text, "SPIN!");
}

TEST_F(DailySpin, ComingDueWhileOpenItUnblocksPaysOnceAndStaysDismissible) {
    auto r = Start();
    EXPECT_EQ(SpinReminders(), 1);  // the first period's
    r->Open();
    Later(24);
    r->game->RunFrames(1);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(r->periodsPassed, 1);
    EXPECT_FALSE(r->spin->IsWork());
    EXPECT_FALSE(r->TimerKeys());
    EXPECT_TRUE(r->SpinEnabled());

    r->Wheel()->spinButton->clickEvent.Invoke();
    r->game->RunFor(5);
    EXPECT_EQ(r->player->Coins(), SpinStartCoins + FirstSector);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_TRUE(r->spin->IsWork());
    EXPECT_TRUE(r->TimerKeys());
    ASSERT_EQ(SpinReminders(), 2);
    EXPECT_EQ(reminders.sent.back().notification.fireTime, clock.Now() + TimeSpan::FromDays(1));
    ASSERT_NE(r->Wheel(), nullptr);
    EXPECT_FALSE(r->SpinEnabled());
    EXPECT_TRUE(r->BackgroundEnabled());  // a paid wheel can still be dismissed

    r->Wheel()->StartSpin();  // whatever turns it again pays nothing
    r->game->RunFor(5);
    EXPECT_EQ(r->player->Coins(), SpinStartCoins + FirstSector);
}

TEST_F(DailySpin, StatesAcrossRestartsSceneChangesAndClockChanges) {
    auto r = Start();
    Later(10);
    r = Restart(r);  // continues the stored period
    EXPECT_TRUE(r->spin->IsWork());
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(SpinReminders(), 1);

    Later(-5);  // the clock set back: still waiting
    r->game->RunFrames(2);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    Later(5 + 15);  // the end falls while closed
    r = Restart(r);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(r->periodsPassed, 1);

    // Another scene with its own controller: the spin is still there and no timer starts.
    Destroy(&r->spin->gameObject());
    r->game->RunFrames(1);
    r->SpawnController(hours, minutes);
    r->game->RunFrames(2);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(r->spin->IsWork());
    EXPECT_FALSE(r->TimerKeys());
    r->Open();
    EXPECT_TRUE(r->SpinEnabled());
    r->Wheel()->spinButton->clickEvent.Invoke();
    r->game->RunFor(5);
    EXPECT_EQ(r->player->Coins(), SpinStartCoins + FirstSector);

    // The clock set forward two periods while running: one spin comes due, not two.
    Later(48);
    r->game->RunFrames(2);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(r->periodsPassed, 1);  // this controller's first
    // Closed with the spin unused: the next run still has it, and pays it once.
    r = Restart(r);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(r->spin->IsWork());
    r->Open();
    r->Wheel()->spinButton->clickEvent.Invoke();
    r->game->RunFor(5);
    EXPECT_EQ(r->player->Coins(), SpinStartCoins + 2 * FirstSector);
    r = Restart(r);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_TRUE(r->spin->IsWork());
    EXPECT_EQ(r->player->Coins(), SpinStartCoins + 2 * FirstSector);
}

TEST_F(DailySpin, ASpinMarkOtherThanZeroOrOneIsSaidAndKeepsNoSpin) {
    auto r = Start();
    r.reset();
    {
        SqlitePrefs damage(dir.File("prefs.db"));
        damage.SetInt("dailyspindue", 7);
    }
    PrefsDamage::Clear();
    r = Start();
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    bool said = false;
    for (const auto& v : PrefsDamage::Values())
        said |= v.key == "dailyspindue" && v.used == "no daily spin kept";
    EXPECT_TRUE(said);
    EXPECT_FALSE(PrefsDamage::Copy().empty());
    PrefsDamage::Clear();
}

TEST_F(DailySpin, ASecondWheelKeepsOneBackdropAndACopyOrAResetStopsAtOnce) {
    auto r = Start();
    r->Open();
    PopUpsController* backdrop = r->spin->OpenScreen();
    ASSERT_NE(backdrop, nullptr);
    r->Open();  // a second wheel replaces the first
    EXPECT_EQ(r->spin->OpenScreen(), backdrop);
    EXPECT_EQ(r->gui->PopupsList.size(), 1u);
    r->spin->CloseSpinGame();
    r->game->RunFor(r->wheels->autoCloseTime + 1);
    EXPECT_EQ(r->Wheel(), nullptr);
    EXPECT_TRUE(r->gui->HasNoPopUp());

    DailySpinController* first = r->spin;
    first->ResetData();
    clock.Advance(TimeSpan::FromSeconds(2));
    r->game->RunFrames(3);
    EXPECT_FALSE(first->IsWork());
    EXPECT_FALSE(r->prefs.HasKey("dailySpinTimer_lastTick"));
    EXPECT_FALSE(r->TimerKeys());

    // A copy (the next scene's) finds no period, and still starts none: it is on its way out.
    const int sent = SpinReminders();
    r->SpawnController(hours, minutes);
    r->game->RunFrames(2);
    EXPECT_EQ(DailySpinController::Instance(), first);
    EXPECT_EQ(SpinReminders(), sent);
    EXPECT_FALSE(r->TimerKeys());
}

}  // namespace
}  // namespace Tarvo
