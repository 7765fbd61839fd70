/*
 * Checks what Reminders hands to the notification service: the channel, texts and fire time of
 * three reminders, the log lines for an arrival and for a start from a notification, and the
 * components that schedule them. A scripted wall clock and a scripted service are installed
 * through global setters, so fire times are exact and whatever was sent can be read back. The
 * fixture puts both in place before a test and takes them out afterwards. The last test calls no
 * Schedule itself but lets components in a headless game do it.
 */
#include "notifications/Reminders.h"

#include <gtest/gtest.h>

#include "notifications/NotificationManager.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "timers/DailyRewardController.h"

namespace Tarvo {
namespace {

class RemindersTest : public ::testing::Test {
protected:
    // The expected fire times count from this start, 18:00 on 18 December: the come-back reminder
    // is due an hour later at 19:00, the two daily ones at 18:00 the next day.
    ScriptedWallClock clock{DateTime::From(2026, 12, 18, 18, 0, 0)};
    ScriptedNotifications service;
    void SetUp() override {
        SetWallClock(&clock);
        SetNotifications(&service);
    }
    void TearDown() override {
        // The globals point at members of this fixture, so they must be cleared before it is
        // destroyed, or a later test could reach dead objects.
        SetNotifications(nullptr);
        SetWallClock(nullptr);
    }
};

TEST_F(RemindersTest, EachReminderGoesOnItsChannelWithItsTextsAndDelay) {
    struct Case {
        const Reminder& reminder;
        const char *channel, *name, *description, *title, *text;
        DateTime fires;
    } cases[] = {
        {Reminders::Comeback(), "Comeback_channel", "Comeback", "For Comeback notifications", "Come back!",
         "Your games missing you !!!!", DateTime::From(2026, 12, 18, 19, 0, 0)},
        {Reminders::DailyReward(), "DailyReward_channel", "DailyReward", "For DailyReward notifications",
         "Daily Reward !", "Claim your Daily Reward !!", DateTime::From(2026, 12, 19, 18, 0, 0)},
        {Reminders::DailySpin(), "DailySpin_channel", "DailySpin", "For DailSpin notifications",
         "Daily Spin !", "Spin Now !!!!", DateTime::From(2026, 12, 19, 18, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // Both lists are emptied for each case, so that exactly one registration and one message
        // can be demanded of a single Schedule call.
        service.registrations.clear();
        service.sent.clear();
        const int id = Reminders::Schedule(c.reminder);
        ASSERT_EQ(service.registrations.size(), 1u);
        const NotificationChannel& ch = service.registrations[0];
        EXPECT_EQ(ch.id, c.channel);
        EXPECT_EQ(ch.name, c.name);
        EXPECT_EQ(ch.description, c.description);
        EXPECT_EQ(ch.importance, 3);
        ASSERT_EQ(service.sent.size(), 1u);
        const auto& sent = service.sent[0];
        EXPECT_EQ(sent.id, id);
        EXPECT_EQ(sent.channelId, c.channel);
        EXPECT_EQ(sent.notification.title, c.title);
        EXPECT_EQ(sent.notification.text, c.text);
        EXPECT_EQ(sent.notification.smallIcon, "app_icon_small");
        EXPECT_EQ(sent.notification.largeIcon, "app_icon_large");
        EXPECT_EQ(sent.notification.fireTime, c.fires);
    }
}

TEST_F(RemindersTest, AnArrivalIsLoggedOnceAndAStartFromAReminderIsLogged) {
    LogCapture log;
    const int id = Reminders::Schedule(Reminders::DailySpin());
    Reminders::Schedule(Reminders::Comeback());
    EXPECT_FALSE(log.Contains("App has opened with notification"));
    service.Receive(id);
    // Counted rather than searched for: two reminders have been scheduled by now, and a receive
    // handler added by each Schedule call would write the line twice.
    int lines = 0;
    for (const auto& l : log.Lines())
        lines +=
            l == "Notification received : " + std::to_string(id) +
                     "\n\n Notification Received: \n .Title: Daily Spin !\n .Body: Spin Now !!!!\n channel: "
                     "DailySpin_channel";
    EXPECT_EQ(lines, 1);

    // The opening notification is set only now, and the next Schedule logs it. The check before
    // Receive has shown that Schedule writes no such line while there is none.
    service.intent = ReceivedNotification{id, "DailySpin_channel", "Daily Spin !", "Spin Now !!!!"};
    Reminders::Schedule(Reminders::DailyReward());
    EXPECT_TRUE(log.Contains("App has opened with notification"));
}

TEST_F(RemindersTest, TheGameSchedulesThemWhereTheyBelong) {
    HeadlessGame game;
    game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.saveData = false; });
    game.Spawn<NotificationManager>("Reminders");
    game.RunFrames(1);
    game.Spawn<NotificationManager>("Reminders again");  // a second scene start within the hour
    game.RunFrames(1);
    auto& daily = game.Spawn<DailyRewardController>("Daily", [](DailyRewardController& d) {
        d.rewards = {{100, nullptr, nullptr}};
        d.startFromZeroDayReward = true;  // day 1 is due at once
        d.timerName = "reminders_test_daily";
        d.nextRewardDayKey = "reminders_test_next";
        d.rewardDayKey = "reminders_test_due";
    });
    game.RunFrames(1);
    ASSERT_EQ(service.sent.size(), 2u);  // two come-back reminders, none cancelled
    // RewardDay is asked again for each claim. The first claim sends the third message, due a day
    // after 18:00 on the 18th; the second finds the day already claimed and must leave the count
    // at three.
    daily.ApplyReward(daily.RewardOfDay(daily.RewardDay()));
    daily.ApplyReward(daily.RewardOfDay(daily.RewardDay()));  // nothing due any more: no second reminder
    ASSERT_EQ(service.sent.size(), 3u);
    EXPECT_EQ(service.sent[0].channelId, "Comeback_channel");
    EXPECT_EQ(service.sent[1].channelId, "Comeback_channel");
    EXPECT_EQ(service.sent[2].channelId, "DailyReward_channel");
    EXPECT_EQ(service.sent[2].notification.fireTime, DateTime::From(2026, 12, 19, 18, 0, 0));
}

}  // namespace
}  // namespace Tarvo
