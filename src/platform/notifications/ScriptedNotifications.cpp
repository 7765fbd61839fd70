/*
 * Records channels and reminders without showing them; Receive then plays the arrival of one sent
 * earlier.
 */
#include "platform/notifications/ScriptedNotifications.h"

namespace Tarvo {

void ScriptedNotifications::RegisterChannel(const NotificationChannel& channel) {
    // This list keeps repeated registrations, while the map holds the latest for each id.
    registrations.push_back(channel);
    channels[channel.id] = channel;
}

int ScriptedNotifications::SendNotification(const LocalNotification& notification,
                                            const std::string& channelId) {
    // Ids follow the list's size, starting at 1.
    const int id = static_cast<int>(sent.size()) + 1;
    sent.push_back({id, channelId, notification});
    return id;
}

// An id that was never sent raises nothing.
void ScriptedNotifications::Receive(int id) {
    for (const Sent& s : sent)
        if (s.id == id) {
            received_.Raise(
                ReceivedNotification{s.id, s.channelId, s.notification.title, s.notification.text});
            return;
        }
}

}  // namespace Tarvo
