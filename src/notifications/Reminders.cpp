/*
 * Holds the fixed reminders and hands them to the notification service. Each accessor returns one
 * function-local static, built on the first call and shared afterwards. Schedule fetches the
 * service once, then registers, sends and listens on that same one.
 */
#include "notifications/Reminders.h"

#include "platform/system/Log.h"
#include "platform/system/WallClock.h"

namespace Tarvo {
namespace {

// The daily reminders fire a day after, whatever period the rewards run on.
constexpr double ReminderDay = 86400;

// One listener at a time, moved to the service in use: an arrival is logged once, however often reminders
// were scheduled.
void ListenForArrivals(INotificationService& service) {
    // Static, so the subscription outlives the call that made it.
    static Subscription subscription;
    subscription = service.NotificationReceived().Subscribe(
        [](const ReceivedNotification& n) { Log::Write(Reminders::ReceivedLine(n)); });
}

}  // namespace

const Reminder& Reminders::Comeback() {
    static const Reminder r{{"Comeback_channel", "Comeback", "For Comeback notifications"},
                            "Come back!",
                            "Your games missing you !!!!",
                            3600};
    return r;
}

const Reminder& Reminders::DailyReward() {
    static const Reminder r{{"DailyReward_channel", "DailyReward", "For DailyReward notifications"},
                            "Daily Reward !",
                            "Claim your Daily Reward !!",
                            ReminderDay};
    return r;
}

const Reminder& Reminders::DailySpin() {
    static const Reminder r{{"DailySpin_channel", "DailySpin", "For DailSpin notifications"},
                            "Daily Spin !",
                            "Spin Now !!!!",
                            ReminderDay};
    return r;
}

int Reminders::Schedule(const Reminder& reminder) {
    INotificationService& service = Notifications();
    // The channel is registered before the send that names it by id.
    service.RegisterChannel(reminder.channel);
    // The delay becomes a fixed moment here: 3600 seconds scheduled at 10:00 fires at 11:00.
    const int id =
        service.SendNotification({reminder.title, reminder.text, reminder.smallIcon, reminder.largeIcon,
                                  WallClock().Now() + TimeSpan::FromSeconds(reminder.delaySeconds)},
                                 reminder.channel.id);
    ListenForArrivals(service);
    if (service.GetLastNotificationIntent()) Log::Write("App has opened with notification");
    return id;
}

std::string Reminders::ReceivedLine(const ReceivedNotification& n) {
    // One entry spread over several lines: the id, a blank line, then a heading with title, body
    // and channel below it.
    return "Notification received : " + std::to_string(n.id) + "\n" +
           "\n Notification Received: " + "\n .Title: " + n.title + "\n .Body: " + n.text +
           "\n channel: " + n.channel;
}

}  // namespace Tarvo
