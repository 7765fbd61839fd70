/*
 * Drives the reward window from its offer to the payment, with the due day planted in memory
 * preferences instead of reached by waiting. Start writes the day and spawns the player, the
 * reward controller and the offering controller; a test then runs time, finds the window through
 * the popup list, reads its lines as text and clicks. Payment shows directly in the balance, which
 * begins at zero.
 */
#include "timers/DailyRewardPopUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "screens/WindowFixture.h"
#include "timers/DailyRewardController.h"
#include "timers/DailyRewardGUIController.h"
#include "timers/DailyRewardLine.h"

namespace Tarvo {
namespace {

// The game's window and line templates over a controller whose due day the test picks.
class DailyWindow : public WindowFixture {
protected:
    MemoryPrefs prefs;
    ScriptedWallClock clock{DateTime::From(2026, 12, 1, 8, 0, 0)};
    SlotPlayer* player = nullptr;
    DailyRewardController* daily = nullptr;

    void SetUp() override {
        SetPrefs(&prefs);
        SetWallClock(&clock);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        SetWallClock(nullptr);
        SetPrefs(nullptr);
    }
    // due: zero-based day due at the start, -1 none.
    void Start(int due, int rewardCount = 7) {
        // The keys have to be stored before the controller is spawned below. Day 5 due is stored
        // as 5 with 6 as the next; for -1 neither is written.
        if (due >= 0) {
            prefs.SetInt("nextrewarddaymodern", due + 1);
            prefs.SetInt("dailyrewardduemodern", due);
        }
        player = &game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.defCoinsCount = 0; });
        daily = &game.Spawn<DailyRewardController>("Daily", [&](DailyRewardController& d) {
            for (int i = 1; i <= rewardCount; ++i) d.rewards.push_back({i * 100, nullptr, nullptr});
        });
        game.Spawn<DailyRewardGUIController>("Offer", [](DailyRewardGUIController& g) {
            g.dailyRewardPUPrefab = Template::Load("DailyRewardWindow");
        });
        game.RunFrames(2);
    }
    // Looks at the last popup in the list and gives null when there is none or it is another kind
    // of window.
    DailyRewardPopUp* Window() {
        return gui->PopupsList.empty() ? nullptr
                                       : dynamic_cast<DailyRewardPopUp*>(gui->PopupsList.back().get());
    }
    // Each line as "DAY 4 400 plate glow".
    std::vector<std::string> Shown(DailyRewardPopUp& w) {
        std::vector<std::string> out;
        Transform* parent = w.rewardsParent.get();
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            auto* line = parent->GetChild(i)->gameObject().GetComponent<DailyRewardLine>();
            if (!line) continue;
            out.push_back(line->dayText->text + " " + line->coinsText->text + " " +
                          (line->plateImage->sprite ? line->plateImage->sprite->name : "-") +
                          (line->glowImage->gameObject().activeSelf() ? " glow" : ""));
        }
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(DailyWindow, ADueDayIsOfferedAfterASecondAndAHalfAndPaidOnce) {
    // Seven lines start two days before the due one, but not before the first: day 5 begins at
    // zero-based 3, shown as DAY 4, and days past the list wrap to 100, 200 and 300. The plate
    // follows the position in the row, so DAY 7 has the last plate in one case and a plain one in
    // the other.
    struct Case {
        int due;
        Lines lines;
        int paid;
    } cases[] = {
        {0,
         {"GET 100 daily_plate_first_on glow", "DAY 2 200 daily_plate", "DAY 3 300 daily_plate",
          "DAY 4 400 daily_plate", "DAY 5 500 daily_plate", "DAY 6 600 daily_plate",
          "DAY 7 700 daily_plate_last"},
         100},
        {5,
         {"DAY 4 400 daily_plate_first", "DAY 5 500 daily_plate", "GET 600 daily_plate_on glow",
          "DAY 7 700 daily_plate", "DAY 8 100 daily_plate", "DAY 9 200 daily_plate",
          "DAY 10 300 daily_plate_last"},
         600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.due);
        prefs.DeleteAll();
        Start(c.due);
        // 1.2 s and then 2.2 s in all bracket the delay of a second and a half.
        game.RunFor(1.2f);
        EXPECT_EQ(Window(), nullptr);
        game.RunFor(1.0f);
        DailyRewardPopUp* w = Window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(*w), c.lines);
        w->Apply_Click();
        w->Apply_Click();
        daily->ApplyReward(daily->RewardOfDay(c.due));  // a second window
        game.RunFor(1);
        EXPECT_EQ(player->Coins(), c.paid);
        EXPECT_EQ(daily->RewardDay(), -1);
        EXPECT_TRUE(gui->HasNoPopUp());
        // The controller has to be gone before the next row spawns its own, as a copy beside a
        // living one would not take over; the frame lets the destruction finish.
        Destroy(&daily->gameObject());
        Destroy(&player->gameObject());
        game.RunFrames(1);
    }
}

TEST_F(DailyWindow, OpenedWithNoneDueItShowsTheFirstWeekAndPaysNothing) {
    Start(-1);
    // Two seconds is longer than the offer's delay, so a missing window means none was offered.
    game.RunFor(2);
    EXPECT_EQ(Window(), nullptr);  // nothing offered
    gui->ShowPopUp(Template::Load("DailyRewardWindow"));
    game.RunFor(1);
    DailyRewardPopUp* w = Window();
    ASSERT_NE(w, nullptr);
    const Lines lines = Shown(*w);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "DAY 1 100 daily_plate_first");
    for (const auto& l : lines) EXPECT_EQ(l.find("GET"), std::string::npos) << l;
    w->Apply_Click();
    game.RunFor(1);
    EXPECT_EQ(player->Coins(), 0);
}

TEST_F(DailyWindow, AnEmptyListShowsNoLinesAndPaysNothing) {
    Start(-1, 0);
    gui->ShowPopUp(Template::Load("DailyRewardWindow"));
    game.RunFor(1);
    DailyRewardPopUp* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(*w).empty());
    w->Apply_Click();
    game.RunFor(1);
    EXPECT_EQ(player->Coins(), 0);
}

}  // namespace
}  // namespace Tarvo
