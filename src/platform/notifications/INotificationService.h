#pragma once
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/system/DateTime.h"

namespace Tarvo {

// A kind of reminder the player may tell apart (an Android notification channel).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // Android's default
};

// One reminder to show at a moment of the local wall clock, even when the game is closed by then.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // names of icons packaged with the game
    std::string largeIcon;
    DateTime fireTime;
};

// What the service reports of a reminder that arrived, or that started the game when tapped.
struct ReceivedNotification {
    int id = -1;
    std::string channel;
    std::string title;
    std::string text;
};

// The device's local reminders. Main thread only; a failure is the platform's concern and never stops
// the game.
//     Notifications().RegisterChannel({"DailySpin_channel", "DailySpin", "For DailSpin notifications"});
//     Notifications().SendNotification({"Daily Spin !", "Spin Now !!!!", "app_icon_small",
//                                       "app_icon_large", WallClock().Now() + TimeSpan::FromDays(1)},
//                                      "DailySpin_channel");
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Registering an id again is harmless.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The reminder's id, or -1 when it cannot be shown on this platform.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    // Raised when a reminder arrives while the game runs.
    virtual Event<const ReceivedNotification&>& NotificationReceived() = 0;
    // The reminder the player tapped to start the game, if that is how it started.
    virtual std::optional<ReceivedNotification> GetLastNotificationIntent() = 0;
};

// Keeps nothing and shows nothing: headless runs and tests that do not look at reminders.
class SilentNotifications final : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    int SendNotification(const LocalNotification&, const std::string&) override { return -1; }
    Event<const ReceivedNotification&>& NotificationReceived() override { return received_; }
    std::optional<ReceivedNotification> GetLastNotificationIntent() override { return std::nullopt; }

private:
    Event<const ReceivedNotification&> received_;
};

// The service the game uses: a silent one until the app sets the desktop's (or a test its own).
INotificationService& Notifications();
void SetNotifications(INotificationService* service);  // nullptr restores the silent one

}  // namespace Tarvo
