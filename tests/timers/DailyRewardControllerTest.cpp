/*
 * Exercises the daily reward controller by playing short game runs against a real preference file
 * and a clock moved by hand. A run builds the account and the controller, plays a few frames and
 * is destroyed, while the file and the clock live on in the fixture, so opening another run acts
 * as a restart. The tests advance the clock between or during runs, then read the due day, the
 * next day and the coins. The preference store and the wall clock are process-wide settings, so a
 * run has to end before the next one opens and before the fixture removes the clock.
 */
#include "timers/DailyRewardController.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "timers/DailyRewardCountdown.h"

namespace Tarvo {
namespace {

constexpr int StartCoins = 1000;

// One run of the game on a real preference file: the account and the daily reward, through its first
// frames and one second of play (so the timer stores a last tick, as a running game does every second).
struct GameRun {
    // Declared before the game, so the store is built first and outlives the objects that use it.
    SqlitePrefs prefs;
    std::unique_ptr<HeadlessGame> game;
    SlotPlayer* player = nullptr;
    DailyRewardController* daily = nullptr;

    GameRun(ScriptedWallClock& clock, const std::string& file, int rewardCount, bool fromZero) : prefs(file) {
        // The store is installed before anything spawns, because the account and the controller
        // load their saved state from it in their first frames.
        SetPrefs(&prefs);
        game = std::make_unique<HeadlessGame>();
        player = &game->Spawn<SlotPlayer>("Player", [](SlotPlayer& p) {
            p.saveData = true;
            p.defCoinsCount = StartCoins;
        });
        daily = &game->Spawn<DailyRewardController>("Daily", [&](DailyRewardController& d) {
            // Day indexes start at 0 while i starts at 1, so day 0 pays 100 and, with seven
            // rewards, day 6 pays 700.
            for (int i = 1; i <= rewardCount; ++i) d.rewards.push_back({i * 100, nullptr, nullptr});
            d.startFromZeroDayReward = fromZero;
        });
        game->RunFrames(2);
        // A fresh period has already begun in the two frames above, so a first run is handed over
        // one second into it.
        clock.Advance(TimeSpan::FromSeconds(1));
        game->RunFrames(1);
    }
    ~GameRun() {
        // The game goes first, while its objects can still reach the store; the global pointer is
        // cleared before prefs itself is destroyed.
        game.reset();
        SetPrefs(nullptr);
    }
    void Frame() { game->RunFrames(1); }
    void Claim() { daily->ApplyReward(daily->RewardOfDay(daily->RewardDay())); }
};

// Writes `value` (SQL) into the row of `key` behind the store's back, as a damaged file would hold it.
void DamageRow(const std::string& file, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE prefs SET value = " + value + " WHERE key = '" + key + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // An UPDATE that matches no row still returns SQLITE_OK, so the change count is what proves
    // the damage landed.
    EXPECT_EQ(sqlite3_changes(db), 1) << "the row is there: " << key;
    sqlite3_close(db);
}

class DailyReward : public ::testing::Test {
protected:
    ScratchDir dir;
    ScriptedWallClock clock{DateTime::From(2026, 12, 1, 8, 0, 0)};
    int rewards = 7;
    bool fromZero = false;
    void SetUp() override { SetWallClock(&clock); }
    void TearDown() override { SetWallClock(nullptr); }
    // Runs opened in one test share one file and so continue each other's state. Changes to
    // rewards or fromZero count from the next call.
    std::unique_ptr<GameRun> Open() {
        return std::make_unique<GameRun>(clock, dir.File("prefs.db"), rewards, fromZero);
    }
    void Later(double hours) { clock.Advance(TimeSpan::FromHours(hours)); }
};

// Each row: runs at these hours after the first one; what is due after the last, and the next day.
TEST_F(DailyReward, RestartsAcrossThePeriodDecideWhatIsDue) {
    struct Case {
        const char* name;
        std::vector<double> gaps;  // hours closed before each further run
        int due, next;
    } cases[] = {
        {"closed 20 h: not yet", {20}, -1, 0},
        {"closed 30 h: the streak breaks, nothing due", {30}, -1, 0},
        {"20 h, then 10 h: the end fell while closed", {20, 10}, 0, 1},
        {"exactly one period is no interruption", {24}, 0, 1},
        {"every 20 h, each end makes the next day due", {20, 20, 20, 20}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir fresh;
        // The gaps of the previous case moved the shared clock, so it returns to the same start
        // along with an empty directory.
        clock.Set(DateTime::From(2026, 12, 1, 8, 0, 0));
        { GameRun first(clock, fresh.File("p.db"), rewards, fromZero); }
        int due = -1, next = 0;
        for (double gap : c.gaps) {
            Later(gap);
            GameRun r(clock, fresh.File("p.db"), rewards, fromZero);
            due = r.daily->RewardDay();
            next = r.daily->NextRewardDay();
        }
        EXPECT_EQ(due, c.due);
        EXPECT_EQ(next, c.next);
    }
}

TEST_F(DailyReward, AStreakPaysEachDayOnceAndWrapsAfterSeven) {
    { auto r = Open(); }
    std::vector<int> paid;
    for (int day = 0; day < 9; ++day) {
        // Closed for 23 h, less than a period, so the streak holds; the further hour passes in
        // play and carries the clock just over the end.
        Later(23);
        auto r = Open();
        Later(1);
        r->Frame();
        // The due day keeps counting past the list, to 7 and 8; the wrap happens when the reward
        // is looked up, giving 100 and 200 again.
        ASSERT_EQ(r->daily->RewardDay(), day);
        const int before = r->player->Coins();
        r->Claim();
        r->Claim();  // a second window pays nothing
        paid.push_back(r->player->Coins() - before);
    }
    EXPECT_EQ(paid, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 100, 200}));
}

TEST_F(DailyReward, FromZeroDayOffersTheFirstDayAtOnce) {
    fromZero = true;
    auto r = Open();
    Text& lobbyLabel = r->game->CreateObject("Lobby label").AddComponent<Text>();
    r->game->Spawn<DailyRewardCountdown>("Countdown",
                                         [&](DailyRewardCountdown& c) { c.label = &lobbyLabel; });
    r->Frame();
    EXPECT_EQ(lobbyLabel.text, "GET");
    EXPECT_EQ(r->daily->RewardDay(), 0);
    r->Claim();
    EXPECT_EQ(r->player->Coins(), StartCoins + 100);
    clock.Advance(TimeSpan::FromSeconds(1));
    r->Frame();
    // Two seconds have passed since the first frames, so the period has been running from there
    // and not from the claim.
    EXPECT_EQ(lobbyLabel.text, "23:59:58");
    Later(24);
    r->Frame();
    EXPECT_EQ(r->daily->RewardDay(), 1);
}

TEST_F(DailyReward, ADueRewardOutlivesAKillAndIsPaidOnce) {
    { auto r = Open(); }
    Later(24);
    {
        auto r = Open();
        EXPECT_EQ(r->daily->RewardDay(), 0);
    }  // killed before the claim
    Later(1);
    {
        auto r = Open();
        ASSERT_EQ(r->daily->RewardDay(), 0);
        r->Claim();
        EXPECT_EQ(r->player->Coins(), StartCoins + 100);
    }
    // A third run on the same file shows that both the claim and the coins were stored.
    auto r = Open();
    EXPECT_EQ(r->daily->RewardDay(), -1);
    EXPECT_EQ(r->player->Coins(), StartCoins + 100);
}

TEST_F(DailyReward, AnEmptyListPaysNothingAndKeepsTheStreak) {
    rewards = 0;
    auto r = Open();
    Later(25);
    r->Frame();
    EXPECT_EQ(r->daily->RewardDay(), -1);
    EXPECT_EQ(r->daily->NextRewardDay(), 0);
    EXPECT_FALSE(r->daily->RewardOfDay(0).has_value());
    // Claim hands over an empty optional here, which must be accepted without paying.
    r->Claim();
    EXPECT_EQ(r->player->Coins(), StartCoins);
    EXPECT_TRUE(r->daily->IsWork());
}

// Repeating wraps in both directions: with seven rewards, day 9 becomes index 2 and pays 300, and
// day -1 becomes the last and pays 700. Without repeating, the day is held within the list, so 9
// pays 700 and -1 pays 100.
TEST_F(DailyReward, RewardOfADayFollowsTheListRule) {
    auto r = Open();
    struct Case {
        bool repeating;
        int day, coins;
    } cases[] = {{true, 0, 100},  {true, 6, 700},  {true, 7, 100},  {true, 9, 300},
                 {true, -1, 700}, {false, 9, 700}, {false, 7, 700}, {false, -1, 100}};
    for (const auto& c : cases) {
        r->daily->repeatingRewards = c.repeating;
        EXPECT_EQ(r->daily->RewardOfDay(c.day)->coins, c.coins) << c.day << " " << c.repeating;
    }
    // With none due the window's reward pays nothing.
    r->daily->ApplyReward(r->daily->RewardOfDay(-1));
    // The last case left repeating off, so a real reward of 100 was passed in; the coins stay put
    // because no day is due.
    EXPECT_EQ(r->player->Coins(), StartCoins);
}

TEST_F(DailyReward, TheClockSetBackOrForward) {
    auto r = Open();
    Later(-5);  // set back: still running, nothing due
    r->Frame();
    EXPECT_EQ(r->daily->RewardDay(), -1);
    EXPECT_TRUE(r->daily->IsWork());
    // The net move is 43 h, 19 h past the end. A jump this long during play does not break the
    // streak as a closed gap would.
    Later(48);  // forward past the end while running: one day due, not two
    r->Frame();
    r->Frame();
    EXPECT_EQ(r->daily->RewardDay(), 0);
    EXPECT_EQ(r->daily->NextRewardDay(), 1);
}

TEST_F(DailyReward, ACopyTouchesNothingAndAResetStopsTheTimer) {
    auto r = Open();
    // A marker written behind the controller's back: a copy that saved its own streak day would
    // overwrite the 4.
    r->prefs.SetInt("nextrewarddaymodern", 4);
    auto& copy = r->game->Spawn<DailyRewardController>("Daily copy");
    r->game->RunFrames(2);
    EXPECT_EQ(DailyRewardController::Instance(), r->daily);
    EXPECT_EQ(r->prefs.GetInt("nextrewarddaymodern"), 4);
    (void)copy;

    r->daily->ResetData();
    // An hour and some frames give a timer that was still running the chance to write its last
    // tick again.
    Later(1);
    r->game->RunFrames(3);
    // The fallback of -9 tells a stored 0 from a missing key.
    EXPECT_EQ(r->prefs.GetInt("nextrewarddaymodern", -9), 0);
    EXPECT_FALSE(r->prefs.HasKey("dailyrewardmodern_lastTick"));
    EXPECT_FALSE(r->daily->IsWork());
}

// A stored streak day, due day or timer moment that cannot be used: the default is used, and the key is said
// (log and screen) with a copy of the file as it was.
TEST_F(DailyReward, ADamagedDayOrMomentIsSaidAndTheFileKeptAside) {
    struct Case {
        const char* name;
        const char* key;
        const char* value;  // as SQL
        int next, due;      // what play goes on from
    } cases[] = {
        {"negative streak day", "nextrewarddaymodern", "-5", 0, -1},
        {"streak day at the int limit", "nextrewarddaymodern", "2147483647", 0, -1},
        {"streak day as text", "nextrewarddaymodern", "'seven'", 0, -1},
        {"due day below none", "dailyrewardduemodern", "-7", 3, -1},
        {"due day past any streak", "dailyrewardduemodern", "2000000000", 3, -1},
        {"due day as a real", "dailyrewardduemodern", "1.5", 3, -1},
        {"timer moment that is no date", "dailyrewardmodern_lastTick", "'yesterday-ish'", 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir here;
        const std::string file = here.File("prefs.db");
        {
            GameRun first(clock, file, rewards, fromZero);
            first.prefs.SetInt("nextrewarddaymodern", 3);
        }
        DamageRow(file, c.key, c.value);
        // The damage record is shared by the whole process, so entries from an earlier case could
        // otherwise satisfy the checks below.
        PrefsDamage::Clear();
        GameRun run(clock, file, rewards, fromZero);
        EXPECT_EQ(run.daily->NextRewardDay(), c.next);
        EXPECT_EQ(run.daily->RewardDay(), c.due);
        std::string said;
        for (const auto& v : PrefsDamage::Values())
            if (v.key == c.key) said = v.found + " -> " + v.used;
        EXPECT_FALSE(said.empty()) << "the key is named";
        EXPECT_NE(PrefsDamage::TakeNotice().find(c.key), std::string::npos);
        // Stops here when no copy was made, since an empty path would make the existence check
        // meaningless.
        ASSERT_FALSE(PrefsDamage::Copy().empty());
        EXPECT_TRUE(std::filesystem::exists(PrefsDamage::Copy()));
    }
    PrefsDamage::Clear();
}

}  // namespace
}  // namespace Tarvo
