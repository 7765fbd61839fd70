/*
 * Sends reminders with a short delay and writes both the sending and the arrival to one status
 * line, where the later message replaces the earlier.
 */
#include "gallery/NotificationsCheck.h"

#include "notifications/Reminders.h"

namespace Tarvo {

TARVO_COMPONENT(NotificationsCheck);

void NotificationsCheck::Start() {
    received_ = Notifications().NotificationReceived().Subscribe([this](const ReceivedNotification& n) {
        if (status) status->text = "Arrived: \"" + n.title + "\" on " + n.channel;
    });
}

void NotificationsCheck::Send(const Reminder& reminder) {
    // Works on a copy, so the title and the rest stay as given and only the delay changes.
    Reminder soon = reminder;
    soon.delaySeconds = delaySeconds;
    const int id = Reminders::Schedule(soon);
    // The reminder is scheduled even without a status line; a negative id means it was not.
    if (!status) return;
    status->text = id < 0 ? std::string("Reminders are not available here (a headless run shows none)")
                          : "Sent \"" + soon.title + "\", due in " +
                                std::to_string(static_cast<int>(delaySeconds)) + " s";
}

void NotificationsCheck::Comeback_Click() { Send(Reminders::Comeback()); }
void NotificationsCheck::DailyReward_Click() { Send(Reminders::DailyReward()); }
void NotificationsCheck::DailySpin_Click() { Send(Reminders::DailySpin()); }

}  // namespace Tarvo
