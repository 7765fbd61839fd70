/*
 * Exercises the account of coins, levels, level progress and wins through its public calls,
 * comparing the value held, the value stored and the events raised. The tests share a fixture that
 * installs a write-counting in-memory store, runs a headless game and records events as short
 * strings such as "coins 100042". Spawning creates the account and its first frame raises the load
 * events, so listeners are attached in between. One account at a time can stay, so a test that
 * needs a newly loaded one first destroys the old one and runs a frame.
 */
#include "player/SlotPlayer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "screens/LobbyMenuController.h"

namespace Tarvo {
namespace {

// An in-memory store that counts the writes it is asked for.
class CountingPrefs final : public IPrefs {
public:
    // Tests arrange and inspect values through this member directly, which leaves the write count
    // untouched.
    MemoryPrefs store;
    // Counts the three Set calls even when the value is unchanged, so a redundant save shows up.
    // Deletions are not counted.
    int writes = 0;
    int GetInt(std::string_view k, int d) override { return store.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) override { return store.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) override { return store.GetString(k, d); }
    void SetInt(std::string_view k, int v) override { ++writes, store.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { ++writes, store.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { ++writes, store.SetString(k, v); }
    bool HasKey(std::string_view k) override { return store.HasKey(k); }
    void DeleteKey(std::string_view k) override { store.DeleteKey(k); }
    void DeleteAll() override { store.DeleteAll(); }
};

class Account : public ::testing::Test {
protected:
    CountingPrefs prefs;
    HeadlessGame game;
    std::vector<std::string> events;
    // Declared last and therefore destroyed first, while the event list its handlers append to and
    // the game still exist.
    std::vector<Subscription> subs;

    void SetUp() override { SetPrefs(&prefs); }
    void TearDown() override { SetPrefs(nullptr); }

    // An account as a scene would hold it, through its first frame, with every event recorded.
    SlotPlayer& Loaded(bool saveData = true) {
        // The flag is set in the spawn callback because it decides whether stored values are
        // loaded, which must be settled before the first frame.
        auto& p = game.Spawn<SlotPlayer>("Player", [saveData](SlotPlayer& s) { s.saveData = saveData; });
        auto note = [this](std::string what) { events.push_back(std::move(what)); };
        // The subscriptions must come before RunFrames below: the load events are raised on the
        // first frame and a later listener would miss them.
        subs.push_back(p.LoadCoinsEvent.Subscribe([note](int c) { note("loadCoins " + std::to_string(c)); }));
        subs.push_back(p.LoadLevelEvent.Subscribe([note](int l) { note("loadLevel " + std::to_string(l)); }));
        // The cast drops the fraction, so 42.5 is recorded as "loadProgress 42" and 99.5 as
        // "progress 99".
        subs.push_back(p.LoadLevelProgressEvent.Subscribe(
            [note](float v) { note("loadProgress " + std::to_string(static_cast<int>(v))); }));
        subs.push_back(p.ChangeCoinsEvent.Subscribe([note](int c) { note("coins " + std::to_string(c)); }));
        // A trailing " unused" records that the event's last argument was false, meaning the
        // reward is reported but switched off.
        subs.push_back(p.ChangeLevelEvent.Subscribe([note](int l, int reward, bool use) {
            note("level " + std::to_string(l) + " reward " + std::to_string(reward) + (use ? "" : " unused"));
        }));
        subs.push_back(p.ChangeLevelProgressEvent.Subscribe(
            [note](float v) { note("progress " + std::to_string(static_cast<int>(v))); }));
        subs.push_back(p.ChangeWinCoinsEvent.Subscribe([note](int c) { note("win " + std::to_string(c)); }));
        game.RunFrames(1);
        return p;
    }
};

using Events = std::vector<std::string>;

TEST_F(Account, FreshDeviceLoadsTheDefaultsOnce) {
    auto& p = Loaded();
    EXPECT_EQ(p.Coins(), 100000);
    EXPECT_EQ(p.Level(), 0);
    EXPECT_EQ(p.LevelProgress(), 0);
    EXPECT_EQ(events, (Events{"loadCoins 100000", "loadLevel 0", "loadProgress 0"}));
    EXPECT_EQ(prefs.store.GetInt("tv_slot_coins"), 100000);  // the loaded balance is written through
    EXPECT_EQ(SlotPlayer::Instance(), &p);
    // Later frames must not announce the loaded values again, so the count stays at three.
    game.RunFrames(3);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Account, StoredValuesLoadOnlyWhenSaving) {
    prefs.store.SetInt("tv_slot_coins", 1234);
    prefs.store.SetInt("tv_slot_level", 7);
    prefs.store.SetFloat("tv_slot_level_progress", 42.5f);
    {
        auto& p = Loaded();
        EXPECT_EQ(std::tuple(p.Coins(), p.Level(), p.LevelProgress()), std::tuple(1234, 7, 42.5f));
        EXPECT_EQ(events, (Events{"loadCoins 1234", "loadLevel 7", "loadProgress 42"}));
        // The first account has to be gone before the next is loaded, otherwise the newcomer would
        // remove itself as a duplicate.
        Destroy(p.gameObject());
        game.RunFrames(1);
    }
    events.clear();
    // Zeroed so that the count covers just the account that does not save. Its three changes below
    // must reach the store zero times.
    prefs.writes = 0;
    auto& p = Loaded(false);
    EXPECT_EQ(std::tuple(p.Coins(), p.Level(), p.LevelProgress()), std::tuple(100000, 0, 0.0f));
    p.AddCoins(5);
    p.AddLevel(1);
    p.AddLevelProgress(3);
    EXPECT_EQ(prefs.writes, 0);
    EXPECT_EQ(prefs.store.GetInt("tv_slot_coins"), 1234);
}

// The account is the Instance from the moment it exists; a credit or debit made before its first frame
// (a component that starts earlier, a purchase restored at start-up) counts on top of the stored balance.
TEST_F(Account, ChangesBeforeTheFirstFrameKeepTheStoredBalance) {
    prefs.store.SetInt("tv_slot_coins", 5000);
    prefs.store.SetInt("tv_slot_level", 3);
    auto& p = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& s) { s.saveData = true; });
    ASSERT_EQ(SlotPlayer::Instance(), &p);
    EXPECT_EQ(p.Coins(), 5000);
    auto load =
        p.LoadCoinsEvent.Subscribe([this](int c) { events.push_back("loadCoins " + std::to_string(c)); });
    p.AddCoins(10);
    p.AddLevel(1);
    EXPECT_EQ(prefs.store.GetInt("tv_slot_coins"), 5010);
    game.RunFrames(1);
    EXPECT_EQ(p.Coins(), 5010);
    EXPECT_EQ(p.Level(), 4);
    EXPECT_EQ(prefs.store.GetInt("tv_slot_coins"), 5010);
    EXPECT_EQ(events, Events{"loadCoins 5010"});  // the load events still come on the first frame
}

TEST_F(Account, ClampsAtZeroAndRaisesOnlyRealChanges) {
    auto& p = Loaded();
    p.SetCoinsCount(300);
    events.clear();
    // 300 - 500 would be -200. The balance stops at 0 and a single event carries the clamped
    // value.
    p.AddCoins(-500);
    EXPECT_EQ(p.Coins(), 0);
    EXPECT_EQ(events, Events{"coins 0"});
    const int writes = prefs.writes;
    // These five calls all end on the value already held, since the negative ones clamp to 0. None
    // may raise an event or write to the store.
    p.SetCoinsCount(p.Coins());
    p.AddCoins(-1);
    p.SetLevel(-3);
    p.SetLevelProgress(-1);
    p.SetWinCoinsCount(-9);
    EXPECT_EQ(events, Events{"coins 0"});
    EXPECT_EQ(prefs.writes, writes);
    EXPECT_TRUE(p.HasMoneyForBet(0));
    EXPECT_FALSE(p.HasMoneyForBet(1));
}

TEST_F(Account, HandlersSeeTheValueAlreadyStoredAndPersisted) {
    auto& p = Loaded();
    int seen = -1, stored = -1;
    // The handler runs inside AddCoins, so what it reads shows the order of work: the new balance
    // is set and saved before listeners are told.
    auto s = p.ChangeCoinsEvent.Subscribe([&](int) {
        seen = p.Coins();
        stored = prefs.store.GetInt("tv_slot_coins");
    });
    p.AddCoins(11);
    EXPECT_EQ(seen, 100011);
    EXPECT_EQ(stored, 100011);
}

// Progress that reaches 100 turns into levels and the remainder is dropped: 90 + 30 = 120 gives
// one level and progress 0, not 20. The reward is 3000 for each level gained, so 250 gives two
// levels and 6000. The level event comes before the progress event.
TEST_F(Account, WholeHundredsOfProgressBecomeLevels) {
    struct Case {
        float start, add;
        int levels;
        Events expected;
    } cases[] = {
        {90, 30, 1, {"level 1 reward 3000", "progress 0"}},
        {0, 250, 2, {"level 2 reward 6000"}},  // progress stays 0: no change to announce
        {10, 5, 0, {"progress 15"}},
        {0, 99.5f, 0, {"progress 99"}},
    };
    for (const auto& k : cases) {
        // Clears what the previous case saved, so that each case starts from level 0.
        prefs.store.DeleteAll();
        auto& p = Loaded();
        p.SetLevelProgress(k.start);
        // Setting the starting progress can raise an event of its own, such as "progress 90",
        // which is not part of the expectation.
        events.clear();
        p.AddLevelProgress(k.add);
        EXPECT_EQ(p.Level(), k.levels) << k.start << " + " << k.add;
        EXPECT_LT(p.LevelProgress(), 100);
        EXPECT_EQ(events, k.expected) << k.start << " + " << k.add;
        EXPECT_EQ(prefs.store.GetInt("tv_slot_level"), k.levels);
        // Removed with a frame to take effect, so the next pass of the loop can load an account
        // that stays.
        Destroy(p.gameObject());
        game.RunFrames(1);
        events.clear();
    }
}

// Switching rewards off changes the flag sent with the event, not the amount: three levels still
// report 9000. Going down from 3 to 1 reports a reward of 0.
TEST_F(Account, LevelRewardsFollowTheDesignerSwitch) {
    auto& p = Loaded();
    p.useLevelUpReward = false;
    p.AddLevel(3);
    p.SetLevel(1);
    EXPECT_EQ(events.back(), "level 1 reward 0 unused");
    EXPECT_EQ(events[events.size() - 2], "level 3 reward 9000 unused");
}

TEST_F(Account, FacebookBonusIsPaidOncePerDevice) {
    auto& p = Loaded(false);  // the flag is kept even when the balance is not
    // The first call pays 100 and sets the flag. The second finds the flag and pays nothing, so
    // the balance is 100100 rather than 100200.
    p.AddFbCoins();
    p.AddFbCoins();
    EXPECT_EQ(p.Coins(), 100100);
    EXPECT_EQ(prefs.store.GetInt("tv_slot_fbcoins"), 1);
    // A reset clears the bonus flag along with the balance, which is why the bonus can be paid
    // once more afterwards.
    p.SetDefaultData();
    EXPECT_EQ(prefs.store.GetInt("tv_slot_fbcoins"), 0);
    EXPECT_EQ(p.Coins(), 100000);
    p.AddFbCoins();
    EXPECT_EQ(p.Coins(), 100100);
}

TEST_F(Account, ResetGoesBackToTheDefaults) {
    auto& p = Loaded();
    p.AddCoins(50);
    p.AddLevel(4);
    p.SetLevelProgress(20);
    events.clear();
    p.SetDefaultData();
    EXPECT_EQ(events, (Events{"coins 100000", "level 0 reward 0", "progress 0"}));
    // the lobby's reset button reaches the account, and only the account that stays
    p.AddCoins(50);
    // This copy removes itself, so the menu's reset must land on the first account, whose events
    // are being recorded.
    game.Spawn<SlotPlayer>("Player copy");
    game.RunFrames(1);
    auto& menu = game.Spawn<LobbyMenuController>("Menu");
    events.clear();
    menu.ResetPlayer();
    // Level and progress are already at their defaults from the first reset, so just the 50 added
    // coins produce an event.
    EXPECT_EQ(events, (Events{"coins 100000"}));
    EXPECT_EQ(p.Coins(), 100000);
}

TEST_F(Account, WinMovesIntoTheBalance) {
    auto& p = Loaded();
    p.SetWinCoinsCount(40);
    p.AddWinCoins(2);
    events.clear();
    // The balance is raised by 40 + 2 before the win is cleared, and listeners hear of the two
    // changes in that order.
    p.TakeWin();
    EXPECT_EQ(events, (Events{"coins 100042", "win 0"}));
    EXPECT_FALSE(prefs.store.HasKey("WinCoins"));
}

TEST_F(Account, SumsSaturateInsteadOfWrapping) {
    auto& p = Loaded();
    p.AddCoins(INT_MAX);
    EXPECT_EQ(p.Coins(), INT_MAX);
    p.AddCoins(1);
    EXPECT_EQ(p.Coins(), INT_MAX);
    p.SetWinCoinsCount(INT_MAX);
    p.AddWinCoins(INT_MAX);
    EXPECT_EQ(p.WinCoins(), INT_MAX);
    p.TakeWin();
    EXPECT_EQ(p.Coins(), INT_MAX);
    // INT_MAX + INT_MIN is -1, which clamps to 0. Negating INT_MIN on the way would overflow, so
    // this is the hardest debit to get right.
    p.AddCoins(INT_MIN);
    EXPECT_EQ(p.Coins(), 0);

    p.SetLevel(INT_MAX - 1);
    p.AddLevel(5);
    EXPECT_EQ(p.Level(), INT_MAX);
    p.SetLevel(0);
    events.clear();
    // The gain is capped at INT_MAX / 100 = 21474836 levels. At 3000 each the reward would be
    // 64424508000, beyond an int, so it saturates at INT_MAX.
    p.SetLevelProgress(3e38f);  // a huge progress gains levels without overflow
    EXPECT_EQ(p.Level(), INT_MAX / 100);
    EXPECT_EQ(events.front(), "level 21474836 reward " + std::to_string(INT_MAX));
}

TEST_F(Account, DesignerCountsNeverGoBelowZero) {
    // Negative settings are given before the first frame and must read as 0 after it. The store is
    // empty, so the balance comes from the corrected default.
    auto& p = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& s) {
        s.defCoinsCount = -5;
        s.defFBCoinsCount = -1;
        s.levelUpReward = -100;
    });
    game.RunFrames(1);
    EXPECT_EQ(p.defCoinsCount, 0);
    EXPECT_EQ(p.defFBCoinsCount, 0);
    EXPECT_EQ(p.levelUpReward, 0);
    EXPECT_EQ(p.Coins(), 0);
}

TEST_F(Account, ASecondAccountRemovesItselfAndTheFirstStays) {
    auto& first = Loaded();
    first.AddCoins(77);
    // The newcomer has to give way although the first account is already in use. Its balance of
    // 100077 must survive the copy's start and removal.
    auto& second = game.Spawn<SlotPlayer>("Player copy");
    second.saveData = true;
    game.RunFrames(2);
    EXPECT_EQ(SlotPlayer::Instance(), &first);
    EXPECT_EQ(first.Coins(), 100077);
    EXPECT_EQ(game.world().Find("Player copy"), nullptr);
}

}  // namespace
}  // namespace Tarvo
