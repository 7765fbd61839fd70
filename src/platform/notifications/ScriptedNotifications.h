#pragma once
#include <map>
#include <vector>

#include "platform/notifications/INotificationService.h"

namespace Tarvo {

// Records channels and reminders; a test raises arrivals and sets the start intent by hand.
class ScriptedNotifications final : public INotificationService {
public:
    struct Sent {
        int id;
        std::string channelId;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    Event<const ReceivedNotification&>& NotificationReceived() override { return received_; }
    std::optional<ReceivedNotification> GetLastNotificationIntent() override { return intent; }

    // Raises the arrival of the reminder sent with this id (nothing for an unknown id).
    void Receive(int id);

    std::vector<NotificationChannel> registrations;  // every call, repeats included
    std::map<std::string, NotificationChannel> channels;
    std::vector<Sent> sent;
    std::optional<ReceivedNotification> intent;

private:
    Event<const ReceivedNotification&> received_;
};

}  // namespace Tarvo
