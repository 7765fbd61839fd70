#pragma once
#include <string>

#include "platform/notifications/INotificationService.h"

namespace Tarvo {

// One of the game's reminders: its channel, what it says, and how long after scheduling it fires.
struct Reminder {
    NotificationChannel channel;
    std::string title;
    std::string text;
    double delaySeconds = 0;
    std::string smallIcon = "app_icon_small";
    std::string largeIcon = "app_icon_large";
};

}  // namespace Tarvo
